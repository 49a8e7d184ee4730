/*
 * Exercises small core helpers that share no objects: a wrapping cursor over a list, a JSON list
 * wrapper, percentage text and shuffling, child lookup by name, and a registry that creates
 * classes from strings. The shuffle checks reseed the engine's global random generator to replay
 * its draws. The lookup test needs a running engine harness for its objects, while the registry
 * test adds entries through static calls and then queries them. Failure paths are checked beside
 * the normal ones, since some report by exception and others by an empty result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/util/circular_array.h"
#include "core/util/find_in_children.h"
#include "core/util/game_utility.h"
#include "core/util/my_reflection_utility.h"
#include "platform/log/log.h"
#include "platform/time/random.h"
#include "tests/support/engine_harness.h"

namespace {

// A new cursor stands before the first item, so Next gives the first and Previous gives the last.
// After five Next calls on four items it has wrapped back to 10, and one step back from there is
// 500.
TEST(CircularArray, WrapsBothWaysAndRefusesAnEmptyList) {
  CircularArray<int> forward({10, 100, 200, 500});
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i) seen.push_back(forward.Next());
  EXPECT_EQ(seen, (std::vector<int>{10, 100, 200, 500, 10}));
  EXPECT_EQ(forward.Previous(), 500);

  CircularArray<int> backward({10, 100, 200, 500});
  EXPECT_EQ(backward.Previous(), 500);
  EXPECT_EQ(backward.Previous(), 200);

  CircularArray<int> empty({});
  EXPECT_THROW(empty.Next(), std::out_of_range);
  EXPECT_THROW(empty.Previous(), std::out_of_range);
}

// The order in DW_JSON_FIELDS is the order of the keys in the written text, which the test
// compares character by character.
struct Multiplier {
  std::string id;
  int timer = 0;
  int multiplay = 1;
  DW_JSON_FIELDS(Multiplier, id, timer, multiplay)
};

TEST(JSONHelper, WritesAndReadsTheItemsWrapper) {
  EXPECT_EQ(GameUtility::JSONHelper::ToJsonList(std::vector<Multiplier>{}), R"({"Items":[]})");
  EXPECT_EQ(GameUtility::JSONHelper::ToJson(std::vector<int>{3, 4}), R"({"Items":[3,4]})");
  const std::string text = GameUtility::JSONHelper::ToJsonList(std::vector<Multiplier>{{"x2", 300, 2}});
  EXPECT_EQ(text, R"({"Items":[{"id":"x2","timer":300,"multiplay":2}]})");

  auto back = GameUtility::JSONHelper::FromJsonList<Multiplier>(text);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].id, "x2");
  EXPECT_EQ(back[0].timer, 300);
  EXPECT_EQ(back[0].multiplay, 2);

  // A missing Items key reads as an empty list, unlike the inputs below: empty text, a cut-off
  // array, a null Items and a string where a number belongs each throw.
  EXPECT_TRUE(GameUtility::JSONHelper::FromJson<int>("{}").empty());
  for (const char* bad : {"", "{\"Items\":[", "{\"Items\":null}", "{\"Items\":[{\"timer\":\"soon\"}]}"}) {
    EXPECT_THROW(GameUtility::JSONHelper::FromJsonList<Multiplier>(bad), std::invalid_argument) << bad;
  }
}

TEST(GameUtility, PercentageShuffleAndRandom) {
  EXPECT_EQ(GameUtility::ToPercentage(56), "56%");
  EXPECT_EQ(GameUtility::ToPercentage(0), "0%");

  // n items take n-1 draws, from the back: replaying the draws gives the same order.
  eng::Random::InitState(7);
  std::vector<int> items = {1, 2, 3, 4, 5};
  GameUtility::Shuffle(items);
  eng::Random::InitState(7);
  std::vector<int> expected = {1, 2, 3, 4, 5};
  // The upper bound of Range is exclusive, so with n = 5 the drawn index is 0 to 4 and the swap
  // with slot 4 stays in range. Five items use four draws, for n = 5, 4, 3 and 2.
  for (int n = 5; n > 1; --n) std::swap(expected[eng::Random::Range(0, n)], expected[n - 1]);
  EXPECT_EQ(items, expected);

  // One item draws nothing.
  eng::Random::InitState(7);
  // This is the first number after seeding. If shuffling one item consumed a draw, the comparison
  // below would see the second number instead.
  const std::uint32_t first = eng::Random::NextUInt();
  eng::Random::InitState(7);
  std::vector<int> one = {9};
  GameUtility::Shuffle(one);
  EXPECT_EQ(eng::Random::NextUInt(), first);

  std::vector<int> none;
  EXPECT_THROW(GameUtility::Random(none), std::out_of_range);
}

// A bare name is matched among children and grandchildren, so "c", three levels down, is not
// found. A slash path is followed from the root and still reaches it.
TEST(FindInChildren, SearchesTwoLevelsDeep) {
  eng::test::EngineHarness h;
  auto* root = eng::GameObject::Create("root");
  auto* a = eng::GameObject::Create("a", root->GetTransform());
  auto* b = eng::GameObject::Create("b", a->GetTransform());
  eng::GameObject::Create("c", b->GetTransform());

  EXPECT_EQ(FindInChildren::FindInAll(root->GetTransform(), "a"), a->GetTransform());
  EXPECT_EQ(FindInChildren::FindInAll(root->GetTransform(), "b"), b->GetTransform());
  EXPECT_EQ(FindInChildren::FindInAll(root->GetTransform(), "c"), nullptr);
  EXPECT_EQ(FindInChildren::FindInAll(root->GetTransform(), "a/b/c")->GetGameObject()->GetName(), "c");
  EXPECT_EQ(FindInChildren::FindInAll<eng::Transform>(root->GetTransform(), "b"), b->GetTransform());
}

struct Applier {
  virtual ~Applier() = default;
  virtual std::string Key() const = 0;
};
struct TriviaApplier : Applier {
  std::string Key() const override { return "trivia_config"; }
};
struct StoreApplier : Applier {
  std::string Key() const override { return "store_settings"; }
};
// Registered without a base, so it can be created but not handed out as an Applier.
struct Unrelated {};
// Throws while being constructed, to separate the creation calls that swallow an exception from
// those that pass it on.
struct Exploding : Applier {
  Exploding() { throw std::runtime_error("no"); }
  std::string Key() const override { return ""; }
};

TEST(MyReflectionUtility, ListsByBaseAndCreatesOnlyRegisteredClasses) {
  eng::LogCapture cap;
  MyReflectionUtility::RegisterInterface<Applier>("Test.Applier");
  MyReflectionUtility::Register<TriviaApplier, Applier>("Test.TriviaApplier");
  MyReflectionUtility::Register<Unrelated>("Test.Unrelated");
  MyReflectionUtility::Register<StoreApplier, Applier>("Test.StoreApplier");
  MyReflectionUtility::Register<Exploding, Applier>("Test.Exploding");
  // StoreApplier already has a name, so registering it under a second one is refused and returns
  // false.
  EXPECT_FALSE((MyReflectionUtility::Register<StoreApplier, Applier>("Test.Other")));

  using Types = std::vector<MyReflectionUtility::Type>;
  EXPECT_EQ(MyReflectionUtility::GetClassWithBase(typeid(Applier)),
            (Types{typeid(TriviaApplier), typeid(StoreApplier), typeid(Exploding)}));
  // With false the base itself is listed too, ahead of the classes derived from it. Both lists
  // follow the order of registration, and Unrelated is in neither.
  EXPECT_EQ(MyReflectionUtility::GetClassWithBaseOptions(typeid(Applier), false),
            (Types{typeid(Applier), typeid(TriviaApplier), typeid(StoreApplier), typeid(Exploding)}));

  auto store = MyReflectionUtility::CreateInstance("Test.StoreApplier").As<Applier>();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->Key(), "store_settings");
  EXPECT_EQ(MyReflectionUtility::CreateInstance<Applier>("Test.TriviaApplier")->Key(), "trivia_config");

  // Names that are not registered, interfaces and failing constructors give nothing by name.
  for (const char* name : {"std::string", "Test.Applier", "Test.Exploding", ""}) {
    EXPECT_FALSE(MyReflectionUtility::CreateInstance(name)) << name;
  }
  // Creating by type lets the constructor's exception out, whereas creating by name returned an
  // empty result for the same class.
  EXPECT_THROW(MyReflectionUtility::CreateInstance(typeid(Exploding)), std::runtime_error);
  EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, "Test.Exploding"));
  // The typed form tells its two failures apart: a registered class of the wrong base gives
  // bad_cast, an unknown name gives invalid_argument.
  EXPECT_THROW(MyReflectionUtility::CreateInstance<Applier>("Test.Unrelated"), std::bad_cast);
  EXPECT_THROW(MyReflectionUtility::CreateInstance<Applier>("Test.Missing"), std::invalid_argument);
}

}  // namespace
