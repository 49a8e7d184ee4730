/*
 * Runs the chores host from launch in a house scene, through play and reward, to the unload of the
 * chores scene, with a scripted chore standing in for a real one. The fixture registers the
 * scenes, and the chores scene builder copies the test's table of chores into the host. Launch
 * raises the load event and steps frames until a host with a chore is live. Events, hooks,
 * analytics and the stub's settings are static, so SetUp resets them, and a test must set the
 * table and the starting progress before it launches.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chores/host/chore_parent.h"
#include "chores/host/chores_game_handler.h"
#include "chores/host/chores_host_hooks.h"
#include "chores/host/hand_loop_tutorial_control.h"
#include "chores/host/hand_tutorial.h"
#include "chores/presets/camera_setter.h"
#include "core/data/data_manager.h"
#include "core/data/game_data.h"
#include "core/devtools/inspector_registry.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/event_system.h"
#include "scenes/chores/chores_scene.h"
#include "services/analytics/analytics_manager.h"
#include "tests/support/engine_harness.h"

namespace {

// A chore that reports a scripted progress and counts what the host asks of it.
class StubChore final : public ChoreAbstractClass {
  // The progress and the call count are static because the template creates the chore during the
  // scene load: a test has no instance to configure beforehand, and the count must outlive the
  // instance.
  DW_COMPONENT(StubChore)

 public:
  static inline float startProgress = 0.0f;
  static inline int cleanAllCalls = 0;
  void Initialize() override {}
  void StartGame() override {
    // Switched on here so that tests can see the host switch it off at completion.
    InputActive = true;
    SetProgress(startProgress);
  }
  void EndGame() override {}
  void CleanAll() override { ++cleanAllCalls; }
  // Starting on enable makes a newly instantiated chore report the scripted progress straight
  // away, both at launch and after a reset.
  void OnEnable() override { StartGame(); }
};

// The template name is what ChoreParent later uses to make the chore again. The flag is captured
// by value because the lambda runs at instantiation, after this function has returned.
eng::Template StubTemplate(bool handLoop = false) {
  return eng::Template("Stub", [handLoop](eng::GameObject& root) {
    auto* chore = root.AddComponent<StubChore>();
    // The task stays MATCH_SOCKS although the table row is Chore_Carpet, so tutorial state in
    // these tests is stored under MATCH_SOCKS.
    chore->MyTask = CHORES_TASK::MATCH_SOCKS;
    chore->MyCamAndLightProperties = ChoresScene::SharedViewPreset(chore->MyTask);
    chore->IsDefaultLoopTutorialActive = handLoop;
  });
}

class ChoresHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::SetCurrent(nullptr);
    AnalyticsManager::ResetForTests();
    // Tests install hooks that refer to their own local variables. Emptying the static hooks keeps
    // this test from calling into locals of an earlier one.
    ChoresHostHooks::Current() = {};
    StubChore::startProgress = 1.0f;
    StubChore::cleanAllCalls = 0;
    rows.clear();
    rows.push_back({ChoresGameType::Chore_Carpet, StubTemplate(), {}});
    auto& scenes = h.GetEngine().Scenes();
    scenes.RegisterScene(0, "House", [](eng::Scene&) { eng::GameObject::Create("HouseThing"); });
    scenes.RegisterScene(2, "Chores", [this](eng::Scene& s) {
      ChoresScene::Build(s);
      auto* host = eng::FindObjectOfType<ChoresGameHandler>(true);
      // Copied at each load of the scene, so a change to the table takes effect at the next
      // launch.
      host->gameDatas = rows;
    });
    scenes.RegisterScene(3, "WoodShop", [](eng::Scene&) { eng::GameObject::Create("Bench"); });
    scenes.LoadSceneNow(0);
    ChoresGameHandler::Install();
    // The event is static and an earlier test's listener holds a pointer to its destroyed fixture,
    // so the list is emptied before this fixture subscribes.
    ChoresGameHandlerEvents::OnSceneUnloaded.Clear();
    ChoresGameHandlerEvents::OnSceneUnloaded += [this] { ++unloads; };
  }

  // The house subscribes at every launch: the host drops OnSceneLoaded's listeners with itself.
  ChoresGameHandler* Launch(ChoresGameType type) {
    ChoresGameHandlerEvents::OnSceneLoaded += [this] { ++loads; };
    ChoresGameHandlerEvents::LoadGame(type);
    ChoresGameHandler* host = nullptr;
    // LoadGame does not finish the load before it returns, so frames are run until the host has
    // its chore. The assignment inside the condition leaves the last value read, which is null if
    // no host appeared.
    h.RunUntil([&] { return (host = ChoresGameHandler::Live()) && host->game; }, 30);
    h.RunFrames(1);  // the host's start has run; its first frame too
    return host;
  }

  bool ChoresLoaded() { return h.GetEngine().Scenes().GetSceneByBuildIndex(2) != nullptr; }

  // Keeps the queue's order, so comparing with a list checks the order of the events as well as
  // their names.
  std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const auto& e : AnalyticsManager::QueuedEvents()) names.push_back(e.eventName);
    return names;
  }

  // ASSERT_TRUE needs a function returning void. A failure here leaves only this helper; the
  // calling test carries on.
  static void ClickButton(const eng::Ref<eng::Button>& b) { ASSERT_TRUE(b && b->Press()); }

  eng::test::EngineHarness h;
  std::vector<ChoresGameHandler::GameData> rows;
  // Counts raises of OnSceneUnloaded. One subscription in SetUp covers all launches of the test,
  // unlike the loads counter, which is subscribed anew in Launch.
  int unloads = 0;
  int loads = 0;
};

TEST_F(ChoresHostTest, CompletesOnTheSmoothedBarThenRewardsAndLeaves) {
  ::GameData data;
  data.SetCurrentUnitsGeneratedPerSecond(MyCurrency::IdleCurrency(5.0));
  data.SetCurrentUnits(MyCurrency::IdleCurrency(1000.0));
  ChoresGameHandler* host = Launch(ChoresGameType::Chore_Carpet);
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(loads, 1);
  EXPECT_FLOAT_EQ(host->progressRequiredToCompleteLevel, 0.9f);

  // The game jumped to 1 at once; the bar eases there at 4 x dt and the text counts up with it.
  std::vector<std::string> texts;
  int updates = 2;  // the host has run two frames
  // The text is read before the frame runs, so the list holds the texts after steps 2 to 34. The
  // limit of 100 ends the loop if completion never comes.
  while (!host->isLevelCompleted && updates < 100) {
    texts.push_back(host->progressText->GetText());
    h.RunFrames(1);
    ++updates;
  }
  ASSERT_TRUE(host->isLevelCompleted);
  // 34 eased steps take the bar past 0.9; the test reads the bar before the step of its frame.
  EXPECT_EQ(updates, 35);
  // The numbers fit frames of 1/60 s, where a step closes 4/60 = 1/15 of the gap. After 2 steps
  // the bar is at 1 - (14/15)^2 = 0.129, after 33 at 0.897 and after 34 at 0.904.
  EXPECT_EQ(texts.front(), "13%");
  EXPECT_EQ(texts.back(), "90%");
  EXPECT_EQ(StubChore::cleanAllCalls, 1);
  EXPECT_FALSE(host->game->InputActive);
  EXPECT_FALSE(host->backBtn->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(ChoresGameHandlerEvents::playCoinCollectAnimation);

  // The reward follows completion with a delay. Within these two seconds the play is counted, both
  // events are queued and the coin animation flag changes from false to true.
  h.RunSeconds(2.0);
  EXPECT_EQ(data.totalChorsePlayedCount(), 1);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"chores_total_played", "chores_played"}));
  EXPECT_EQ(AnalyticsManager::QueuedEvents()[1].eventParamters[0]->StringValue(), "chore_carpet");
  EXPECT_TRUE(ChoresGameHandlerEvents::playCoinCollectAnimation);
  EXPECT_FALSE(eng::EventSystem::Current()->IsEnabled());  // locked while the popup pops in
  h.RunSeconds(1.0);
  EXPECT_TRUE(eng::EventSystem::Current()->IsEnabled());
  auto* popup = eng::FindObjectOfType<MiniGameRewardPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->adMulText->GetText(), "10X");
  // Completion at 0.9 does not freeze the bar: it keeps easing and the text reaches 100%.
  EXPECT_EQ(host->progressText->GetText(), "100%");

  ClickButton(popup->closeBtn);
  // Closing without the advertisement pays 20 seconds of income: 1000 + 5 x 20 = 1100.
  EXPECT_DOUBLE_EQ(data.CurrentUnits().RealValue(), 1000.0 + 5.0 * 20.0);
  ASSERT_TRUE(h.RunUntil([&] { return !ChoresLoaded(); }, 60));
  EXPECT_EQ(unloads, 1);
  EXPECT_EQ(ChoresGameHandler::Live(), nullptr);
}

TEST_F(ChoresHostTest, ThresholdByTypeAndConfiguredValue) {
  eng::LogCapture cap;
  // Socks, bulb and sandwich get 0.95 whatever is configured. The other types keep a usable value
  // such as 0.5, while 0 and NaN fall back to 0.9. A configured 1.0 becomes 0.99, because a bar
  // that closes only part of the gap per step approaches 1 without a reliable arrival.
  struct Case {
    ChoresGameType type;
    float configured;
    float expected;
  } cases[] = {
      {ChoresGameType::Chore_MatchSocks, 0.5f, 0.95f}, {ChoresGameType::Chore_ChangeBulb, 0.9f, 0.95f},
      {ChoresGameType::Chore_Sandwich, 0.9f, 0.95f},   {ChoresGameType::Chore_Sofa, 0.9f, 0.9f},
      {ChoresGameType::Chore_Washroom, 0.5f, 0.5f},    {ChoresGameType::Chore_Carpet, 1.0f, 0.99f},
      {ChoresGameType::Chore_Shoe, 0.0f, 0.9f},        {ChoresGameType::Chore_Ironing, NAN, 0.9f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(ChoresGameHandler::ThresholdFor(c.type, c.configured), c.expected)
        << ChoresGameTypeName(c.type) << " " << c.configured;
  }
  // The capture spans the whole loop, so this shows that some case logged the message, not which
  // one.
  EXPECT_TRUE(cap.Contains("cannot be reached"));
}

TEST_F(ChoresHostTest, ProgressGoingDownMovesTheBarBack) {
  // Below the 0.9 threshold, so the chore stays open. Two seconds are 120 steps, which leave about
  // 0.03% of any gap, well inside the 0.01 tolerance.
  StubChore::startProgress = 0.6f;
  ChoresGameHandler* host = Launch(ChoresGameType::Chore_Carpet);
  h.RunSeconds(2.0);
  EXPECT_NEAR(host->ShownProgress(), 0.6f, 0.01f);
  host->game->SetProgress(0.2f);
  h.RunSeconds(2.0);
  EXPECT_NEAR(host->ShownProgress(), 0.2f, 0.01f);
  EXPECT_FALSE(host->isLevelCompleted);
}

TEST_F(ChoresHostTest, AdvertisementChoices) {
  ::GameData data;
  data.SetCurrentUnitsGeneratedPerSecond(MyCurrency::IdleCurrency(1.0));
  data.SetCurrentUnits(MyCurrency::IdleCurrency(0.0));
  std::vector<std::string> messages;
  std::function<void(bool)> pendingAd;
  ChoresHostHooks::Current().showMessage = [&](const std::string& m) { messages.push_back(m); };
  // Keeps the callback instead of answering, so the test decides when the advertisement ends and
  // with what result.
  ChoresHostHooks::Current().displayAd = [&](std::function<void(bool)> result) {
    pendingAd = std::move(result);
  };

  ChoresGameHandler* host = Launch(ChoresGameType::Chore_Carpet);
  ASSERT_TRUE(h.RunUntil([&] { return eng::FindObjectOfType<MiniGameRewardPopup>() != nullptr; }, 400));
  // Input is locked while the popup appears, so the wait has to pass before its buttons are
  // pressed.
  h.RunSeconds(1.0);
  auto* popup = eng::FindObjectOfType<MiniGameRewardPopup>();

  // No advertisement ready: a message, nothing else.
  ClickButton(popup->adBtn);
  ASSERT_TRUE(pendingAd);
  pendingAd(false);
  EXPECT_EQ(messages, std::vector<std::string>{"Ad not available"});
  EXPECT_DOUBLE_EQ(data.CurrentUnits().RealValue(), 0.0);
  EXPECT_TRUE(popup->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(host->IsLeaving());

  // Granted: the reward video event before "chores_ad_mul", and income x 20 x 10.
  AnalyticsManager::ResetForTests();
  ClickButton(popup->adBtn);
  // A copy of its own lets the test call the same callback again after the first grant.
  auto grant = pendingAd;
  grant(true);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"ad_rewarded_shown", "chores_ad_mul"}));
  EXPECT_DOUBLE_EQ(data.CurrentUnits().RealValue(), 200.0);
  EXPECT_TRUE(host->IsLeaving());

  // A second grant (or a close) once paid pays nothing more.
  grant(true);
  // Called directly rather than through the button, so the payout rule itself is tested: 0 + 1 x
  // 20 x 10 = 200 must stay 200.
  popup->OnCloseClicked();
  EXPECT_DOUBLE_EQ(data.CurrentUnits().RealValue(), 200.0);
  ASSERT_TRUE(h.RunUntil([&] { return !ChoresLoaded(); }, 60));
  EXPECT_EQ(unloads, 1);
}

TEST_F(ChoresHostTest, BackAsksFirstAndPaysNothing) {
  ::GameData data;
  data.SetCurrentUnits(MyCurrency::IdleCurrency(10.0));
  std::vector<std::string> questions;
  bool answer = false;
  // The answer is captured by reference and given at once, so the same hook says no to the first
  // press and yes to the second.
  ChoresHostHooks::Current().askYesNo = [&](const std::string& q, std::function<void(bool)> a) {
    questions.push_back(q);
    a(answer);
  };
  // Far below the threshold, so the chore cannot complete and pay a reward during the test.
  StubChore::startProgress = 0.1f;
  ChoresGameHandler* host = Launch(ChoresGameType::Chore_Carpet);
  ClickButton(host->backBtn);
  // Time for an unload to show itself if the refusal were ignored.
  h.RunFrames(30);
  EXPECT_TRUE(ChoresLoaded());
  answer = true;
  ClickButton(host->backBtn);
  EXPECT_EQ(questions, (std::vector<std::string>{"Are you sure ?", "Are you sure ?"}));
  ASSERT_TRUE(h.RunUntil([&] { return !ChoresLoaded(); }, 60));
  EXPECT_EQ(unloads, 1);
  EXPECT_FALSE(ChoresGameHandlerEvents::playCoinCollectAnimation);
  EXPECT_DOUBLE_EQ(data.CurrentUnits().RealValue(), 10.0);
}

TEST_F(ChoresHostTest, EachUnloadRaisesOnceAndOtherScenesNever) {
  StubChore::startProgress = 0.0f;
  for (int run = 1; run <= 3; ++run) {
    ChoresGameHandler* host = Launch(ChoresGameType::Chore_Carpet);
    ASSERT_NE(host, nullptr);
    host->UnloadMiniGames();
    ASSERT_TRUE(h.RunUntil([&] { return !ChoresLoaded(); }, 60));
    EXPECT_EQ(unloads, run);
    // Holds only because the old host drops its load listeners. If they stayed, the second launch
    // would call two of them and the count would be 3 instead of 2.
    EXPECT_EQ(loads, run);
  }
  // The unload of a scene other than the chores scene must not raise the event, so the count stays
  // at 3 after the frames below.
  h.GetEngine().Scenes().LoadSceneNow(3, eng::LoadSceneMode::Additive);
  h.GetEngine().Scenes().UnloadSceneAsync(3);
  h.RunFrames(5);
  EXPECT_EQ(unloads, 3);
}

TEST_F(ChoresHostTest, MissingRowPlaysAnotherChoreAndAnEmptyTableLeaves) {
  eng::LogCapture cap;
  // The table has only a carpet row, so a request for the shoe chore falls back to it.
  ChoresGameHandler* host = Launch(ChoresGameType::Chore_Shoe);
  ASSERT_NE(host, nullptr);
  EXPECT_TRUE(host->game);
  EXPECT_TRUE(cap.Contains("No chore for Chore_Shoe; playing Chore_Carpet instead"));
  host->UnloadMiniGames();
  ASSERT_TRUE(h.RunUntil([&] { return !ChoresLoaded(); }, 60));

  rows.clear();
  // Launch is not used here because it waits for a chore, and an empty table never provides one.
  ChoresGameHandlerEvents::LoadGame(ChoresGameType::Chore_Shoe);
  // Waiting for the load first matters: the scene is not loaded yet, so the wait for its unload
  // would otherwise succeed at once.
  ASSERT_TRUE(h.RunUntil([&] { return ChoresLoaded(); }, 30));
  ASSERT_TRUE(h.RunUntil([&] { return !ChoresLoaded(); }, 60));
  EXPECT_TRUE(cap.Contains("none to play instead"));
  EXPECT_EQ(unloads, 2);
}

TEST_F(ChoresHostTest, HandLoopShowsUntilTheTaskHintIsTapped) {
  rows = {{ChoresGameType::Chore_Carpet, StubTemplate(true), {}}};
  StubChore::startProgress = 0.0f;
  auto loopShown = [] {
    // The instance can be gone along with its scene, so it is checked before its canvas is read.
    HandLoopTutorialControl* loop = HandLoopTutorialControl::Instance.Get();
    return loop && loop->g_HandLoopCanvas->ActiveSelf();
  };
  // Two rounds show that tapping the hint hides the loop without marking the tutorial as done: the
  // second launch shows it again.
  for (int run = 0; run < 2; ++run) {
    ChoresGameHandler* host = Launch(ChoresGameType::Chore_Carpet);
    EXPECT_TRUE(loopShown()) << run;
    h.Tap(h.ScreenPoint(0.5f, 0.5f));
    EXPECT_FALSE(loopShown());
    host->UnloadMiniGames();
    ASSERT_TRUE(h.RunUntil([&] { return !ChoresLoaded(); }, 60));
  }
  // A hint hand of the same task marks it done at the first press.
  eng::GameObject* handObj = eng::GameObject::Create("Hand");
  auto* hand = handObj->AddComponent<HandTutorial>();
  hand->Task = "MATCH_SOCKS";
  h.Tap(h.ScreenPoint(0.5f, 0.5f));
  EXPECT_FALSE(handObj->ActiveSelf());
  // The key is "IsTutorialComplete" followed by the task name. With it set, the launch below no
  // longer shows the loop for the stub, whose task is the same.
  EXPECT_EQ(DataManager::GetInt("IsTutorialCompleteMATCH_SOCKS", 0), 1);
  Launch(ChoresGameType::Chore_Carpet);
  EXPECT_FALSE(loopShown());
}

TEST_F(ChoresHostTest, ResetChoreStartsTheChoreOverAndTheHostFollowsTheNewOne) {
  eng::LogCapture cap;
  StubChore::startProgress = 0.6f;
  ChoresGameHandler* host = Launch(ChoresGameType::Chore_Carpet);
  auto* restart = eng::FindObjectOfType<ChoreParent>();
  ASSERT_NE(restart, nullptr);
  EXPECT_EQ(restart->ResourceTemplateName, "Stub");
  EXPECT_EQ(restart->MyChore, host->game);
  EXPECT_EQ(restart->CurrentTask, CHORES_TASK::MATCH_SOCKS);
  h.RunSeconds(1.0);
  ChoreAbstractClass* old = host->game.Get();

  // Set before the reset because the fresh chore reads it as it starts. Going from 0.6 to 0 makes
  // the host's switch to the new chore visible.
  StubChore::startProgress = 0.0f;
  // Cleared first, so the true value checked later must come from the reset.
  ChoreParentAbstract::IsFromReset = false;
  // Offered as a developer button, as are the camera authoring commands under their menu texts.
  ChoresScene::RegisterDeveloperButtons();
  ASSERT_EQ(InspectorRegistry::Press(*restart, "ResetChore"), PressResult::Called);
  bool sofaCam = false;
  for (const InspectorButton* b : InspectorRegistry::RuntimeButtons(typeid(CameraSetter)))
    sofaCam = sofaCam || (b->methodName == "SaveJuiceCam" && b->Label() == "Save SOFA Cam");
  EXPECT_TRUE(sofaCam);
  ChoreAbstractClass* fresh = restart->MyChore.Get();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, old);
  // Destruction is deferred, so the old chore can still be queried here although it has been
  // replaced.
  EXPECT_TRUE(old->GetGameObject()->IsDestroying());
  EXPECT_EQ(host->game, fresh);
  EXPECT_EQ(fresh->GetTransform()->GetParent(), host->gameParent.Get());
  EXPECT_TRUE(fresh->InputActive);
  EXPECT_FLOAT_EQ(host->tempProgress, 0.0f);
  EXPECT_TRUE(ChoreParentAbstract::IsFromReset);
  EXPECT_TRUE(cap.Contains("Resetting"));
  // The fresh chore's preset went onto the shared camera and light, which stay as the scene had them.
  const eng::Camera& shared = *CameraSetter::Instance->targetCam;
  EXPECT_TRUE(shared.IsEnabled());
  EXPECT_TRUE(CameraSetter::Instance->dirLight->IsEnabled());
  EXPECT_EQ(shared.GetTransform()->GetPosition(), glm::vec3(0.0f, 10.0f, -10.0f));
  h.RunSeconds(2.0);
  EXPECT_LT(host->ShownProgress(), 0.01f);  // the bar went back with the fresh start

  // The host completes the new chore: cleaned once, its input switched off.
  fresh->SetProgress(1.0f);
  ASSERT_TRUE(h.RunUntil([&] { return host->isLevelCompleted; }, 100));
  // A count of one also shows that the reset replaced the old chore without calling its CleanAll.
  EXPECT_EQ(StubChore::cleanAllCalls, 1);
  EXPECT_FALSE(fresh->InputActive);

  // A name no template has makes nothing and resets nothing.
  restart->ResourceTemplateName = "NoSuchChore";
  restart->ResetChore();
  // The reference is emptied even though no replacement could be made, so it does not keep
  // pointing at the previous chore.
  EXPECT_EQ(restart->MyChore, nullptr);
  EXPECT_TRUE(cap.Contains("no chore template named \"NoSuchChore\""));
  EXPECT_TRUE(cap.Contains("no chore to reset"));
}

}  // namespace
