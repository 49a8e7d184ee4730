#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/event/event.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "tests/support/engine_harness.h"

namespace eng::test {
namespace {

std::vector<std::string> gCalls;
void Alpha(int v) { gCalls.push_back("alpha" + std::to_string(v)); }
void Beta(int v) { gCalls.push_back("beta" + std::to_string(v)); }

TEST(EventTest, AddAppendsDuplicatesAndRemoveTakesTheLastEqualOne) {
  gCalls.clear();
  Event<int> e;
  e += Alpha;
  e += Beta;
  e += Alpha;
  e(1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"alpha1", "beta1", "alpha1"}));

  gCalls.clear();
  e -= Alpha;  // the second Alpha goes; the first stays ahead of Beta
  e(2);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"alpha2", "beta2"}));

  e -= Delegate<int>([](int) {});  // never subscribed: nothing happens
  EXPECT_EQ(e.Count(), 2u);
}

struct Listener {
  int hits = 0;
  void On(int) { ++hits; }
};

TEST(EventTest, HandlersCompareByIdentity) {
  Listener a, b;
  Event<int> e;
  e += Delegate<int>(&a, &Listener::On);
  e += Delegate<int>(&b, &Listener::On);
  e -= Delegate<int>(&a, &Listener::On);  // a fresh delegate of the same method and object
  e(0);
  EXPECT_EQ(a.hits, 0);
  EXPECT_EQ(b.hits, 1);

  int lambdaHits = 0;
  Delegate<int> kept([&lambdaHits](int) { ++lambdaHits; });
  e += kept;
  e -= Delegate<int>([&lambdaHits](int) { ++lambdaHits; });  // another lambda: a different handler
  e(0);
  e -= kept;
  e(0);
  EXPECT_EQ(lambdaHits, 1);
  EXPECT_EQ(Delegate<int>::Keyed(&a, 3, [](int) {}), Delegate<int>::Keyed(&a, 3, [](int) {}));
}

TEST(EventTest, InvokeRunsOverASnapshot) {
  Event<> e;
  std::vector<std::string> calls;
  Delegate<> late([&calls] { calls.push_back("late"); });
  Delegate<> second([&calls] { calls.push_back("second"); });
  Delegate<> first([&] {
    calls.push_back("first");
    e += late;    // not in this run
    e -= second;  // still called in this run
  });
  e += first;
  e += second;
  e();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  e -= first;
  e();
  EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

class Counter : public Component {
  DW_COMPONENT(Counter)
 public:
  void Hit() { ++*hits; }
  int* hits = nullptr;
};

TEST(EventTest, AHandlerOnADestroyedComponentIsSkipped) {
  EngineHarness h;
  int hits = 0;
  GameObject* go = GameObject::Create("go");
  auto* c = go->AddComponent<Counter>();
  c->hits = &hits;
  Event<> e;
  e += Delegate<>(c, &Counter::Hit);
  e();
  Destroy(go);
  e();  // still there until the end of the frame
  h.RunFrames(1);
  e();
  EXPECT_EQ(hits, 2);
}

}  // namespace
}  // namespace eng::test
