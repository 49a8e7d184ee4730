/*
 * Plays the remote config start-up routine from dependency check to appliers against a scripted
 * fake service. SetUp installs fresh services, constants and an empty GameConfig, then a test
 * scripts the fake, and Run starts the coroutine on a host object and steps the engine until the
 * routine reports its end. The order matters: the fake must be scripted after SetUp and before
 * Run, through a raw pointer to an object that the services own. The results are read back from
 * the saved data, the registered config and the captured log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/config/config_manager.h"
#include "core/config/constants.h"
#include "core/config/game_config.h"
#include "core/data/data_manager.h"
#include "core/game/game_values.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/game_object.h"
#include "platform/services/services.h"
#include "services/remoteconfig/remote_config_service_utility.h"
#include "tests/services/remoteconfig/fake_remote_config.h"
#include "tests/support/engine_harness.h"

namespace {

using GameConfigSystem::GameConfig;
using rctest::TaskEnd;

// An otherwise empty component, needed because a coroutine is started on a component; the routine
// itself lives in the utility object.
class RoutineHost : public eng::Component {
  DW_COMPONENT(RoutineHost)
};

// The state under test is process-wide, so it is reset both before and after a test: a run must
// neither inherit values from an earlier one nor leave its own behind.
class Pipeline : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::SetCurrent(nullptr);
    eng::Services::SetCurrent(std::make_unique<eng::Services>());
    auto fake = std::make_unique<rctest::FakeRemoteConfig>();
    // The raw pointer has to be taken before the move below, which leaves the unique_ptr empty.
    service = fake.get();
    eng::Services::Current().SetRemoteConfig(std::move(fake));
    RemoteConfigServiceUtility::ResetForTests();
    Constants::ResetToDefaults();
    ConfigManager<GameConfig>::Clear();
    // The table test dereferences GetConfig() after the run and reads the applied store values
    // from this object, so one must be registered first.
    ConfigManager<GameConfig>::AddConfig(std::make_shared<GameConfig>());
    GameValues::finalHomeElements.clear();
    // The hook asks for the current services in each frame instead of capturing them, so it
    // follows along when SetUp installs new ones on the same engine.
    h.GetEngine().AddPhaseHook(eng::FramePhase::Update,
                               [] { eng::Services::Current().Update(1.0f / 60.0f); });
  }
  void TearDown() override {
    RemoteConfigServiceUtility::ResetForTests();
    ConfigManager<GameConfig>::Clear();
    Constants::ResetToDefaults();
    // From here until the next SetUp, `service` must not be used, as the services that owned the
    // fake are given up.
    eng::Services::SetCurrent(nullptr);
    eng::Prefs::SetCurrent(nullptr);
  }

  // Runs the pipeline to its end, with short deadlines (a missed deadline needs them to pass on the
  // wall clock too, so frames run until it has).
  void Run() {
    RemoteConfigServiceUtility::Init();
    // Kept in the fixture and not in a local, because the coroutine works on this object across
    // many frames and the tests go on after Run returns.
    rc = std::make_unique<RemoteConfigServiceUtility>();
    rc->dependencyDeadlineSeconds = rc->fetchDeadlineSeconds = rc->taskDeadlineSeconds = 0.05;
    auto* host = eng::GameObject::Create("host")->AddComponent<RoutineHost>();
    host->StartCoroutine(rc->InitializeRemoteConfig());
    // The cap turns a routine that hangs into a failed assertion. It is this high because frames
    // go by much faster than the 0.05 s of wall time a missed deadline needs.
    for (int i = 0; i < 1000000 && !rc->IsDone; ++i) h.RunFrames(1);
    ASSERT_TRUE(rc->IsDone);
  }

  // Declared first and so destroyed last: the routine object below goes before the engine its
  // coroutine ran on.
  eng::test::EngineHarness h;
  rctest::FakeRemoteConfig* service = nullptr;
  std::unique_ptr<RemoteConfigServiceUtility> rc;
};

// None means the routine stopped before it configured the service, Defaults that the built-in
// values were applied, Remote that the service's values were. A fetch or activation that fails
// still ends in Defaults; a failed dependency check ends in None.
TEST_F(Pipeline, EveryOutcomeEndsTheRoutineAndTheAppliersRunOnlyWhenTheServiceIsUsable) {
  enum class Applied { None, Defaults, Remote };
  // The rows below fill these fields by position, so a field added or moved here shifts the
  // meaning of the rows.
  struct Case {
    const char* name;
    eng::DependencyStatus dependency = eng::DependencyStatus::Available;
    TaskEnd dependencyEnd = TaskEnd::Complete;
    TaskEnd fetchEnd = TaskEnd::Complete;
    bool fetchSucceeds = true;
    TaskEnd activationEnd = TaskEnd::Complete;
    bool alreadyActive = false;
    const char* logged;
    Applied applied;
    bool updated;
  };
  const Case cases[] = {
      {"dependency unavailable", eng::DependencyStatus::Unavailable, TaskEnd::Complete, TaskEnd::Complete,
       true, TaskEnd::Complete, false, "Game Continue With local value", Applied::None, false},
      {"dependency check faulted", eng::DependencyStatus::Available, TaskEnd::Fault, TaskEnd::Complete, true,
       TaskEnd::Complete, false, "Game Continue With local value", Applied::None, false},
      {"dependency check silent", eng::DependencyStatus::Available, TaskEnd::Never, TaskEnd::Complete, true,
       TaskEnd::Complete, false, "Game Continue With local value", Applied::None, false},
      {"fetch offline", eng::DependencyStatus::Available, TaskEnd::Complete, TaskEnd::Fault, false,
       TaskEnd::Complete, false, "Game Continue With local value", Applied::Defaults, false},
      {"fetch non-success", eng::DependencyStatus::Available, TaskEnd::Complete, TaskEnd::Complete, false,
       TaskEnd::Complete, false, "Game Continue With local value", Applied::Defaults, false},
      {"fetch silent", eng::DependencyStatus::Available, TaskEnd::Complete, TaskEnd::Never, true,
       TaskEnd::Complete, false, "Game Continue With local value", Applied::Defaults, false},
      {"activation faulted", eng::DependencyStatus::Available, TaskEnd::Complete, TaskEnd::Complete, true,
       TaskEnd::Fault, false, "Game Continue With local value", Applied::Defaults, false},
      {"activation silent", eng::DependencyStatus::Available, TaskEnd::Complete, TaskEnd::Complete, true,
       TaskEnd::Never, false, "Game Continue With local value", Applied::Defaults, false},
      {"already active", eng::DependencyStatus::Available, TaskEnd::Complete, TaskEnd::Complete, true,
       TaskEnd::Complete, true, "Game Continue With local value", Applied::Remote, true},
      {"fetched and activated", eng::DependencyStatus::Available, TaskEnd::Complete, TaskEnd::Complete, true,
       TaskEnd::Complete, false, "Game Continue With Remote value", Applied::Remote, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The test framework calls this pair once around the whole test, so the loop repeats it by
    // hand to give a row fresh state. The first pass discards what the framework has just set up.
    TearDown();
    SetUp();
    service->dependency = c.dependency;
    service->dependencyEnd = c.dependencyEnd;
    service->fetchEnd = c.fetchEnd;
    service->fetchSucceeds = c.fetchSucceeds;
    service->activationEnd = c.activationEnd;
    // Set for the failing rows too: reading "KeyValue" and 5 there, not "GroupB" and 9, shows that
    // values which never became active were not applied.
    service->remote = {{"Key", "GroupB"}, {"store_settings", R"({"diamondsUsingAd":9})"}};
    // With the values already active, activation brings nothing new. That row expects the "local
    // value" line in the log and yet the remote values applied and the updated flag set.
    if (c.alreadyActive) service->activated = service->remote;

    // Created after the reset and inside the loop, so it holds the lines of this row's run alone.
    eng::LogCapture cap;
    Run();
    EXPECT_TRUE(cap.Contains(c.logged));
    EXPECT_EQ(RemoteConfigServiceUtility::IsRemoteConfigUpdated, c.updated);
    EXPECT_EQ(RemoteConfigServiceUtility::IsServiceInitialized(), c.applied != Applied::None);
    const GameConfig& config = *ConfigManager<GameConfig>::GetConfig();
    switch (c.applied) {
      case Applied::None:
        EXPECT_FALSE(DataManager::HasKey("Key"));
        EXPECT_FALSE(service->settingsSeen);
        break;
      case Applied::Defaults:
        EXPECT_EQ(DataManager::GetString("Key"), "KeyValue");
        EXPECT_EQ(config.storeData.diamondsUsingAd, 5);
        break;
      case Applied::Remote:
        EXPECT_EQ(DataManager::GetString("Key"), "GroupB");
        EXPECT_EQ(config.storeData.diamondsUsingAd, 9);
        break;
    }
  }
}

TEST_F(Pipeline, HandsTheServiceItsSettingsAndDefaultsAndDumpsEveryKeyCut) {
  eng::LogCapture cap;
  Run();
  ASSERT_TRUE(service->settingsSeen);
  EXPECT_EQ(service->settingsSeen->fetchTimeoutMs, 0u);
  EXPECT_EQ(service->settingsSeen->minimumFetchIntervalMs, 10000u);
  EXPECT_FALSE(service->settingsSeen->developerMode);
  // An ASSERT, since front() on an empty list below would be undefined.
  ASSERT_EQ(service->defaultsSeen.size(), 15u);
  EXPECT_EQ(service->defaultsSeen.front().first, "project_type");

  // Every key is dumped, and no value runs on: the home values text is thousands of characters.
  int dumped = 0;
  for (const std::string& line : cap.Messages()) {
    // The arrow marks a dumped key; the routine's other lines are passed over.
    if (line.find(" ==> ") == std::string::npos) continue;
    ++dumped;
    EXPECT_LE(line.size(), 200u) << line.substr(0, 60);
  }
  // The same number as the defaults handed over above, so a key dropped from the dump shows up
  // here.
  EXPECT_EQ(dumped, 15);
  EXPECT_TRUE(cap.Contains("Key ==> KeyValue"));
  EXPECT_TRUE(cap.Contains("exterior_btn_tutorial_click ==> 125"));
  EXPECT_TRUE(cap.Contains("characters)"));
  // The order of the pipeline's own lines.
  const auto messages = cap.Messages();
  // Gives the index of the first message that contains the text, or -1, so a missing right-hand
  // text fails its comparison.
  auto at = [&](const std::string& text) {
    for (std::size_t i = 0; i < messages.size(); ++i)
      if (messages[i].find(text) != std::string::npos) return static_cast<long>(i);
    return -1L;
  };
  EXPECT_LT(at("RemoteConfigABTest"), at("RemoteConfigWelcomeScreen"));
  EXPECT_LT(at("RemoteConfigWelcomeScreen"), at("project id"));
  EXPECT_LT(at("project id"), at("Game Continue With"));
  EXPECT_LT(at("Game Continue With"), at("project_type ==> localValue"));
}

}  // namespace
