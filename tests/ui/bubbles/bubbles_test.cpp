/*
 * Drives the bubble manager over simulated time and checks what the player would get from it. The
 * fixture builds a manager on top of the headless house. Tests then either let its timers run or
 * call Spawn directly, step the harness, and read the outcome from queued events, live popups,
 * saved currencies and the fake house actions. A claimed bubble passes through click, offer popup,
 * advertisement answer and reward, so each stage needs at least a frame before it is checked. The
 * last test needs no house and measures the path curve alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/data/game_data.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "tests/ui/bubbles/house_fixture.h"
#include "ui/bubbles/bubble_templates.h"
#include "ui/bubbles/path_curve.h"
#include "ui/bubbles/virus_manager.h"
#include "ui/popups/my_popup_with_predefine_buttons.h"

namespace {

// The manager is built after the base SetUp because by then the tuning, the popup kinds and the
// fake actions are registered. Tests hold bubbles through eng::Ref, which turns false once the
// bubble is destroyed, where a raw pointer would dangle.
class BubblesTest : public HouseFixture {
 protected:
  void SetUp() override {
    HouseFixture::SetUp();
    manager = BubbleTemplates::BuildManager(nullptr);
    h.RunFrames(1);
  }
  // Matches whole lines, so the parameter must be spelled out as in "flying_rv_generate rv=key".
  // The list is copied into a local first so that begin and end belong to the same vector.
  int Count(const std::string& event) const {
    auto e = Events();
    return static_cast<int>(std::count(e.begin(), e.end(), event));
  }
  // Counts switched-on path objects, not bubbles: two bubbles can share a path, and the first to
  // finish switches it off while the other still flies.
  int ActivePaths() const {
    int n = 0;
    for (auto& p : manager->paths) n += p->GetGameObject()->ActiveSelf() ? 1 : 0;
    return n;
  }
  // Presses the offer's predefined button with that label.
  void PressOffer(const std::string& label) {
    // The cast gives null both when no offer is open and when the popup is of another kind. A
    // failed ASSERT or FAIL leaves only this helper; the calling test carries on.
    auto* offer = dynamic_cast<MyPopUPWithPredefineButtons*>(Popup("rv"));
    ASSERT_NE(offer, nullptr);
    for (auto& b : offer->buttons) {
      if (b->text && b->text->GetText() == label) {
        b->button->Press();
        return;
      }
    }
    FAIL() << "no button " << label;
  }

  VirusManager* manager = nullptr;
};

// Each case counts the spawn events of a fresh 251-second run. The span ends one second after the
// first trivia bubble at 250 s and before the next time travel at 300 s, so a late or doubled
// timer changes a count.
TEST_F(BubblesTest, SpawnersFireAfterEachIntervalAndObeyTheirSwitches) {
  struct Case {
    const char* name;
    std::function<void(GameConfigSystem::GameConfig&)> tune;
    int timeTravel, diamonds, key, trivia;
  };
  const Case cases[] = {
      // 75/150/225, 95/190, 200, 250 within 251 s.
      {"defaults", [](auto&) {}, 3, 2, 1, 1},
      {"diamond interval 1", [](auto& c) { c.rewardConfig.freeDiamonds.timeFrequency = 1; }, 3, 0, 1, 1},
      {"rewards off", [](auto& c) { c.rewardConfig.enable = false; }, 0, 0, 0, 0},
      {"no key amounts", [](auto& c) { c.rewardConfig.key.rewardInfo.clear(); }, 3, 2, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    *config = GameConfigSystem::GameConfig{};
    // Both the reset and the tuning write into the one shared object that the config manager and
    // the fake actions already hold, so nothing has to be registered again.
    c.tune(*config);
    AnalyticsManager::ResetForTests();
    // Stops the timers left from SetUp or the previous case; otherwise their phase would mix with
    // the new run.
    manager->CancelInvoke();
    manager->Init();
    manager->Init();  // restarts, never doubles
    // Stops just short of 75 s, which shows that the first bubble waits out a full interval
    // instead of appearing at once.
    h.RunSeconds(74.9);
    EXPECT_EQ(Count("flying_rv_generate rv=timeTravel"), 0);
    h.RunSeconds(251.0 - 74.9);
    EXPECT_EQ(Count("flying_rv_generate rv=timeTravel"), c.timeTravel);
    EXPECT_EQ(Count("flying_rv_generate rv=freeDiamonds"), c.diamonds);
    EXPECT_EQ(Count("flying_rv_generate rv=key"), c.key);
    EXPECT_EQ(Count("flying_rv_generate rv=trivia"), c.trivia);
    // Bubbles still in flight are cleared so that the next case starts without them.
    manager->DestroyAllFlyingObject();
  }
}

// Two bubbles fly the same path two seconds apart. For a length of 10, the first is at 9.5 when
// checked and gone a second later, while the second is then at 8.5, moves to 9.5 and has ended
// after three more seconds.
TEST_F(BubblesTest, BubbleFliesItsPathAndIsRemovedAtTheEnd) {
  PathCurve* path = manager->paths[0].Get();
  // One path only, so the second bubble must share it.
  manager->paths.resize(1);
  const float length = path->Length();
  ASSERT_GT(length, 5.0f);
  VirusBehaviour* first = manager->Spawn(VirusManager::RV_FREE_DIAMONDS);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(path->GetGameObject()->ActiveSelf());
  EXPECT_EQ(first->spriteRenderer->sprite, manager->sprites[1]);
  eng::Ref<VirusBehaviour> a(first);
  h.RunSeconds(2.0);
  eng::Ref<VirusBehaviour> b(manager->Spawn(VirusManager::RV_KEY));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->GetComponent<VirusPathFollower>()->path.Get(), path);

  // Speed 10 covers one unit a second.
  h.RunSeconds(length - 2.0 - 0.5);
  ASSERT_TRUE(a);
  EXPECT_NEAR(a->GetComponent<VirusPathFollower>()->distanceTravelled, length - 0.5f, 0.05f);
  // The follower's distance alone would not show that the bubble moved, so its position is
  // compared with the curve at the same distance.
  const glm::vec3 expected = path->GetPointAtDistance(length - 0.5f, EndOfPathMode::Stop);
  EXPECT_NEAR(a->GetTransform()->GetPosition().x, expected.x, 0.1f);
  h.RunSeconds(1.0);
  EXPECT_FALSE(a);
  EXPECT_FALSE(path->GetGameObject()->ActiveSelf());
  // The other bubble keeps flying on the deactivated path.
  ASSERT_TRUE(b);
  const float before = b->GetComponent<VirusPathFollower>()->distanceTravelled;
  h.RunSeconds(1.0);
  EXPECT_GT(b->GetComponent<VirusPathFollower>()->distanceTravelled, before + 0.9f);
  h.RunSeconds(3.0);
  EXPECT_FALSE(b);
  EXPECT_TRUE(manager->virusInstanceList.empty());
}

TEST_F(BubblesTest, TapRemovesEveryBubbleAndAClaimedKeyPaysTheDrawnAmount) {
  // With a single entry the random draw can only give 4, which makes the payout exact.
  config->rewardConfig.key.rewardInfo = {4};
  eng::Ref<VirusBehaviour> key(manager->Spawn(VirusManager::RV_KEY));
  eng::Ref<VirusBehaviour> diamonds(manager->Spawn(VirusManager::RV_FREE_DIAMONDS));
  // Drops the two spawn events, so the exact list at the end begins with the click.
  AnalyticsManager::ResetForTests();
  key->OnClick();
  h.RunFrames(1);
  EXPECT_FALSE(key);
  EXPECT_FALSE(diamonds);
  EXPECT_EQ(ActivePaths(), 0);
  ASSERT_NE(Popup("rv"), nullptr);
  EXPECT_EQ(Popup("rv")->mesagText->GetText(), "Got a key");
  EXPECT_EQ(actions->sounds, 1);

  // The fake answers inside the call, so the refusal is known by the time the press returns. A
  // refused advertisement must pay nothing and leave the offer open for a second try.
  actions->adAvailable = false;
  PressOffer("Claim");
  h.RunFrames(1);
  EXPECT_EQ(GameData().CurrentKeys(), 0.0f);
  ASSERT_NE(Popup("general"), nullptr);
  EXPECT_EQ(Popup("general")->mesagText->GetText(), "Ad not available");
  ASSERT_NE(Popup("rv"), nullptr);  // the offer stays

  actions->adAvailable = true;
  PressOffer("Claim");
  h.RunSeconds(0.5);
  EXPECT_EQ(GameData().CurrentKeys(), 4.0f);
  EXPECT_EQ(Popup("rv"), nullptr);
  // The claim is logged on each press, including the refused one, but the shown advertisement only
  // once.
  EXPECT_EQ(Events(),
            (std::vector<std::string>{"flying_rv_clicked rv=key", "flying_rv_ad_claim rv=key",
                                      "flying_rv_ad_claim rv=key", "ad_rewarded_shown placement=flying_rv"}));
}

TEST_F(BubblesTest, EachKindOffersItsRewardOrTheQuiz) {
  struct Case {
    const char* kind;
    std::vector<int> amounts;
    const char* message;  // nullptr: the quiz opens instead
  };
  const Case cases[] = {
      {VirusManager::RV_TIME_TRAVEL, {300}, "Time travel for\n300sec"},
      {VirusManager::RV_FREE_DIAMONDS, {8}, "Got 8 gems"},
      {VirusManager::RV_TRIVIA, {}, nullptr},
  };
  const float diamondsBefore = GameData().CurrentDiamonds();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Both lists get the same single amount, since each case spawns one kind; the trivia case
    // leaves them empty.
    config->rewardConfig.timeTravel.rewardInfo = config->rewardConfig.freeDiamonds.rewardInfo = c.amounts;
    eng::Ref<VirusBehaviour> v(manager->Spawn(c.kind));
    ASSERT_TRUE(v);
    v->OnClick();
    h.RunFrames(1);
    if (!c.message) {
      EXPECT_EQ(actions->trivia, 1);
      EXPECT_EQ(Popup("rv"), nullptr);
      // The quiz replaces the offer, so there is no Claim button to press.
      continue;
    }
    ASSERT_NE(Popup("rv"), nullptr);
    EXPECT_EQ(Popup("rv")->mesagText->GetText(), c.message);
    PressOffer("Claim");
    h.RunSeconds(0.5);
  }
  EXPECT_EQ(actions->timeTravels, std::vector<int>{300});
  EXPECT_EQ(GameData().CurrentDiamonds(), diamondsBefore + 8.0f);
}

TEST_F(BubblesTest, BubbleDestroyedInFlightNeverCompletesOrPays) {
  eng::Ref<VirusBehaviour> v(manager->Spawn(VirusManager::RV_KEY));
  ASSERT_TRUE(v);
  manager->DestroyAllFlyingObject();  // a mini-game launches
  h.RunFrames(1);
  EXPECT_FALSE(v);
  EXPECT_EQ(ActivePaths(), 0);
  // At one unit a second this covers 30 units of path, during which a leftover bubble could still
  // complete or pay.
  h.RunSeconds(30.0);
  EXPECT_EQ(Popup("rv"), nullptr);
  EXPECT_EQ(actions->sounds, 0);
  EXPECT_EQ(GameData().CurrentKeys(), 0.0f);
}

TEST_F(BubblesTest, SpawnIsSkippedWhileHiddenOrWithoutPaths) {
  manager->GetGameObject()->SetActive(false);
  EXPECT_EQ(manager->Spawn(VirusManager::RV_KEY), nullptr);
  EXPECT_TRUE(Events().empty());
  // Switched back on so that the second refusal can only come from the empty path list.
  manager->GetGameObject()->SetActive(true);
  manager->paths.clear();
  eng::LogCapture cap;
  EXPECT_EQ(manager->Spawn(VirusManager::RV_KEY), nullptr);
  EXPECT_TRUE(cap.Contains("no bubble path"));
}

// The object stands at x = 10 and its curve is 8 long, so results are in world space. Distance 9
// is one past the end: Stop holds at 18, Loop wraps to 1 and gives 11, Reverse turns back to 7 and
// gives 17. A negative distance with Stop stays at the start, 10.
TEST(PathCurveTest, PassesThroughItsPointsAndMapsDistancesPastTheEnds) {
  eng::test::EngineHarness h;
  auto* go = eng::GameObject::Create("path");
  go->GetTransform()->SetPosition({10.0f, 0.0f, 0.0f});
  auto* path = go->AddComponent<PathCurve>();
  path->SetPoints({{0, 0, 0}, {4, 0, 0}, {8, 0, 0}});
  EXPECT_NEAR(path->Length(), 8.0f, 1e-3f);
  const struct {
    float d;
    EndOfPathMode mode;
    float x;
  } cases[] = {{2.0f, EndOfPathMode::Stop, 12.0f},
               {-1.0f, EndOfPathMode::Stop, 10.0f},
               {9.0f, EndOfPathMode::Stop, 18.0f},
               {9.0f, EndOfPathMode::Loop, 11.0f},
               {9.0f, EndOfPathMode::Reverse, 17.0f}};
  for (const auto& c : cases) {
    EXPECT_NEAR(path->GetPointAtDistance(c.d, c.mode).x, c.x, 1e-3f)
        << c.d << " " << static_cast<int>(c.mode);
  }
  // Heading along +X.
  const glm::vec3 forward = path->GetRotationAtDistance(3.0f, EndOfPathMode::Stop) * glm::vec3(0, 0, 1);
  EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
}

}  // namespace
