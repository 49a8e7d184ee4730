/*
 * Drives the start-up from the installed services through the loading scene to the house, and
 * checks the reset scene and the loader on their own. A test normally installs the services, loads
 * scene 0 and then steps frames until a condition holds, because the work is spread over frames
 * and another thread. Hooks in LateUpdate watch states that last only a few frames. Tests that
 * loop over cases call TearDown and SetUp themselves, so each round gets an empty store and new
 * services. The store counts its wipes, which shows when and how often saved data is erased.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/data_manager.h"
#include "core/startup/reset_scene_manager.h"
#include "platform/app/application.h"
#include "platform/log/log.h"
#include "platform/services/local_ads_kit.h"
#include "platform/services/null_services.h"
#include "tests/core/startup/startup_test_support.h"

namespace startuptest {
namespace {

using GameConfigSystem::GameConfig;

// ---------------------------------------------------------------------------------------------
// The start of the loading scene
// ---------------------------------------------------------------------------------------------

TEST_F(StartupFixture, APendingResetWipesEveryKeyBeforeTheTuningIsRegisteredThenClearsTheFlag) {
  for (bool pending : {true, false}) {
    SCOPED_TRACE(pending ? "reset pending" : "no reset");
    // The framework has already set the fixture up once, so it is taken down first. Saved values
    // must be written after SetUp, which installs a new store.
    TearDown();
    SetUp();
    DataManager::SetString("CurrentUnits", "5-3");
    DataManager::SetInt("RV_COUNT", 4);
    DataManager::SetBool("IsReset", pending);
    InstallServices();
    h.GetEngine().Scenes().LoadSceneNow(0);
    ASSERT_TRUE(WaitUntil([this] { return loading->IsStartRoutineDone(); }));

    EXPECT_EQ(store->wipes, pending ? 1 : 0);
    // This says something only in the pending round; without a wipe the field keeps its initial
    // false.
    EXPECT_FALSE(store->configRegisteredAtWipe);
    EXPECT_NE(ConfigManager<GameConfig>::GetConfig(), nullptr);
    EXPECT_EQ(DataManager::HasKey("CurrentUnits"), !pending);
    EXPECT_EQ(DataManager::HasKey("RV_COUNT"), !pending);
    // The default is true, so a missing key fails the check. After a wipe the flag has to be
    // written again as false, not merely be gone.
    EXPECT_FALSE(DataManager::GetBool("IsReset", true));
  }
}

TEST_F(StartupFixture, TheSequenceRunsOnceAndNotBeforeTheStartOfTheSceneHasFinished) {
  DataManager::SetBool("IsReset", true);  // the start then takes several frames
  InstallServices();
  h.RunFrames(5);  // the kit is initialised before the loading scene exists
  ASSERT_TRUE(eng::Services::Current().Kit().IsInitialized());

  bool startedEarly = false;
  // Checked on every frame, since an early start could be over by the time the wait below looks.
  // The hook keeps running after the loading object is destroyed, hence the test of the reference.
  h.GetEngine().AddPhaseHook(eng::FramePhase::LateUpdate, [&] {
    if (loading && loading->HasStartedGame() && !loading->IsStartRoutineDone()) startedEarly = true;
  });
  eng::LogCapture cap;
  h.GetEngine().Scenes().LoadSceneNow(0);
  ASSERT_TRUE(WaitUntil([this] { return loading && loading->HasStartedGame(); }));
  EXPECT_FALSE(startedEarly);
  loading->StartGame();  // a second request is refused
  ASSERT_TRUE(WaitUntil([this] { return ActiveScene() == 1 && !loading; }, 3000));

  int sequences = 0;
  // Each run of the sequence logs this text once, so the number of matches is the number of runs.
  for (const std::string& m : cap.Messages())
    sequences += m.find("initialising the remote") != std::string::npos;
  EXPECT_EQ(sequences, 1);
  EXPECT_TRUE(cap.Contains(eng::LogLevel::Warning, "runs once"));
  EXPECT_EQ(houseBuilds, 1);
}

TEST_F(StartupFixture, TheDebugLabelAndLogViewerShowOnlyInTestBuildsOrWithTheKitsDebugger) {
  for (bool debugger : {false, true}) {
    SCOPED_TRACE(debugger ? "debugger on" : "release");
    TearDown();
    SetUp();
    eng::Application::SetVersion("4.5.6");
    // The settings are read when the services are created, so this must come before
    // InstallServices. They survive TearDown, so each round assigns the value anew.
    settings.kit.debugger = debugger;
    InstallServices();
    h.GetEngine().Scenes().LoadSceneNow(0);
    ASSERT_TRUE(WaitUntil([this] { return loading->IsStartRoutineDone(); }));
    EXPECT_EQ(loading->debugText->IsEnabled(), debugger);
    EXPECT_EQ(eng::FindObjectOfType<LogViewer>() != nullptr, debugger);
    if (debugger) {
      EXPECT_EQ(loading->debugText->GetText(), "Debug Build 4.5.6");
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The bar and the last steps
// ---------------------------------------------------------------------------------------------

TEST_F(StartupFixture, TheBarNeverGoesBackStaysWithinTheLoadBandAndEndsFullBeforeTheLastStep) {
  // Spreads the house load over eight frames, so that the bar has values in between to sample.
  h.GetEngine().Scenes().SetAsyncLoadFrames(8);
  InstallServices();
  struct Sample {
    float fill;
    bool loadingHouse;
    std::string text;
  };
  std::vector<Sample> samples;
  // A bar never shows -1, so the check at the end also fails if the last step was not seen.
  float fillAtLastStep = -1.0f;
  bool sawFirstOpen = true;
  h.GetEngine().AddPhaseHook(eng::FramePhase::LateUpdate, [&] {
    if (!loading) return;
    samples.push_back({loading->Fill(), loading->asyncOperation != nullptr, loading->text->GetText()});
    const bool firstOpen = DataManager::GetBool(LoadingScene::FIRST_TIME_GAME_OPEN_KEY, true);
    // The stored flag turning from true to false marks the frame in which the last step ran, and
    // the fill is taken in that frame. A fresh store has no such key, so the flag reads true at
    // first.
    if (sawFirstOpen && !firstOpen) fillAtLastStep = loading->Fill();
    sawFirstOpen = firstOpen;
  });
  ASSERT_TRUE(RunLoading());

  int loadFrames = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (i > 0) {
      EXPECT_GE(samples[i].fill, samples[i - 1].fill) << "frame " << i;
    }
    if (samples[i].loadingHouse) {
      ++loadFrames;
      // The band applies while the load operation exists. The bar reaches 1.0 only once that
      // operation has been let go, or the upper limit of 0.99 would fail.
      EXPECT_GE(samples[i].fill, 0.2f);
      EXPECT_LE(samples[i].fill, 0.99f);
    }
  }
  EXPECT_GE(loadFrames, 8);
  EXPECT_EQ(fillAtLastStep, 1.0f);
  EXPECT_EQ(samples.back().text, "100%");
}

TEST_F(StartupFixture, NewUserGoesOutOnTheFirstStartOnly) {
  InstallServices();
  ASSERT_TRUE(RunLoading());
  auto newUsers = [] {
    int n = 0;
    for (const auto& e : AnalyticsManager::QueuedEvents()) n += e.eventName == LoadingScene::NEW_USER_EVENT;
    return n;
  };
  EXPECT_EQ(newUsers(), 1);
  EXPECT_FALSE(DataManager::GetBool(LoadingScene::FIRST_TIME_GAME_OPEN_KEY, true));

  // The next start over the same saved game.
  h.GetEngine().Scenes().LoadSceneNow(0);
  ASSERT_TRUE(
      WaitUntil([this] { return ActiveScene() == 1 && !eng::FindObjectOfType<LoadingScene>(); }, 3000));
  // The first start stored the flag as false, so the second adds no event to the queue, which
  // still holds the first one.
  EXPECT_EQ(newUsers(), 1);
}

// ---------------------------------------------------------------------------------------------
// The reset scene
// ---------------------------------------------------------------------------------------------

TEST_F(StartupFixture, TheResetSceneWipesTheStoreAndReloadsTheHouseKeepingTheTuningAndHomes) {
  InstallServices();
  ASSERT_TRUE(RunLoading());
  // Keeps the registered object itself, so that the comparison after the reset proves it is the
  // same instance and not an equal copy registered anew.
  const auto config = ConfigManager<GameConfig>::GetConfig();
  config->storeData.diamondsUsingAd = 42;  // as remote configuration left it
  GameValues::finalHomeElements.resize(1);
  const int buildsBefore = houseBuilds;

  // The fixture registers only scenes 0 and 1, so the reset scene is added here.
  h.GetEngine().Scenes().RegisterScene(4, "Reset", [](eng::Scene&) {
    eng::GameObject::Create("ResetSceneManager")->AddComponent<ResetSceneManager>();
  });
  DataManager::SetString("CurrentUnits", "5-3");
  DataManager::SetBool("IsReset", true);
  ResetSceneManager::LoadResetScene();
  h.RunFrames(2);
  ASSERT_EQ(ActiveScene(), 4);
  ASSERT_TRUE(WaitUntil([this] { return ActiveScene() == 1; }, 60));

  EXPECT_EQ(houseBuilds, buildsBefore + 1);
  // The loading run found no pending reset, so this single wipe belongs to the reset scene.
  EXPECT_EQ(store->wipes, 1);
  EXPECT_FALSE(DataManager::HasKey("CurrentUnits"));
  EXPECT_FALSE(DataManager::HasKey(LoadingScene::FIRST_TIME_GAME_OPEN_KEY));
  EXPECT_FALSE(DataManager::GetBool("IsReset", true));
  EXPECT_EQ(ConfigManager<GameConfig>::GetConfig(), config);
  EXPECT_EQ(config->storeData.diamondsUsingAd, 42);
  EXPECT_EQ(GameValues::finalHomeElements.size(), 1u);
  EXPECT_EQ(eng::FindObjectOfType<LoadingScene>(), nullptr);  // loading does not run again
}

// ---------------------------------------------------------------------------------------------
// The loader
// ---------------------------------------------------------------------------------------------

TEST_F(StartupFixture, ConsentIsAskedAtStartOnlyWhenItAppliesAndIsNotGiven) {
  struct Case {
    int state;
    bool canShow;
    bool prompt;
    const char* logged;
  };
  // With state 2 no prompt appears even though the kit could show one. With state 1 it depends on
  // canShow: true brings the prompt, false logs that it was skipped.
  const Case cases[] = {{2, true, false, nullptr}, {1, true, true, "False"}, {1, false, false, "Skip GDPR"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    TearDown();
    SetUp();
    settings.mediation.consentDialogState = c.state;
    settings.kit.consentCanShow = c.canShow;
    // The capture starts before the services are installed, so that messages logged during
    // installation are kept too.
    eng::LogCapture cap;
    InstallServices(/*headless=*/false);  // the prompt waits for the player
    h.RunFrames(3);
    auto& kit = dynamic_cast<eng::LocalAdsKit&>(eng::Services::Current().Kit());
    EXPECT_TRUE(kit.IsInitialized());
    EXPECT_TRUE(cap.Contains("Vorn Kit Initialized"));
    ASSERT_TRUE(GameLoader::sdkConfiguration);
    EXPECT_EQ(GameLoader::sdkConfiguration->consentDialogState, c.state);
    EXPECT_EQ(kit.IsConsentPromptShowing(), c.prompt);
    if (c.prompt) {
      EXPECT_EQ(kit.ConsentPromptShowingMode(), eng::ConsentPromptMode::Startup);
    }
    if (c.logged) {
      EXPECT_TRUE(cap.Contains(c.logged));
    }
    // For state 1 this looks for a text that is not expected in any case, so the check has weight
    // only for state 2.
    EXPECT_FALSE(cap.Contains(c.state == 2 ? "Skip GDPR" : "no such line"));
  }
}

// A kit that never reports itself initialised.
class SilentKit : public eng::NullAdsKit {
 public:
  bool IsInitialized() const override { return false; }
};

TEST_F(StartupFixture, TheLoaderGoesOnWhenTheKitStaysSilentPastItsDeadline) {
  InstallServices();
  // Replaces the kit that InstallServices has already started. It happens before scene 0 is built,
  // so the loader meets only the silent kit.
  eng::Services::Current().SetKit(std::make_unique<SilentKit>());
  h.GetEngine().Scenes().LoadSceneNow(0);
  // The loader is created while scene 0 is built, so its deadline can be shortened only after the
  // load and before the first frame runs.
  loader->kitDeadlineSeconds = 0.05;
  eng::LogCapture cap;
  // The high frame limit only bounds a failing run; the wait ends as soon as the game has started.
  ASSERT_TRUE(WaitUntil([this] { return loading->HasStartedGame(); }, 100000));
  EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, "did not report itself initialised"));
}

}  // namespace
}  // namespace startuptest
