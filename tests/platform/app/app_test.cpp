/*
 * Checks how command-line arguments become AppOptions, how Application settles its data folder and
 * passes on pause changes, and how RunApp drives a scene until a frame limit or a quit.
 * Application keeps static state, so the tests that use it call Reset at both ends to keep one
 * test's settings out of the next. Two small components act as probes inside the scene: one
 * records the pause calls it gets, the other asks to quit from its Update.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/app/app_options.h"
#include "platform/app/app_runner.h"
#include "platform/app/application.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "tests/support/engine_harness.h"

namespace eng::test {
namespace {

TEST(AppOptionsTest, ParsesTheOptionsAndIgnoresBadOnesWithALogLine) {
  LogCapture cap;
  AppOptions o =
      ParseAppOptions(std::vector<std::string>{"--headless", "--frames", "12", "--data-dir", "/tmp/x",
                                               "--screenshot", "shot.png", "--gizmos", "--developer"});
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.gizmos);
  EXPECT_TRUE(o.developer);
  EXPECT_FALSE(ParseAppOptions(std::vector<std::string>{"--headless"}).developer);
  EXPECT_EQ(o.frames, 12);
  EXPECT_EQ(o.dataDir, "/tmp/x");
  EXPECT_EQ(o.screenshot, "shot.png");
  EXPECT_TRUE(o.problems.empty());

  // Each row must give exactly one problem: a rejected value such as 'ten' is reported with its
  // option and must not bring a second complaint of its own.
  struct Bad {
    std::vector<std::string> args;
    const char* logged;
  } bad[] = {{{"--frames", "ten"}, "--frames 'ten'"},
             {{"--frames", "-3"}, "--frames '-3'"},
             {{"--seconds", "nan"}, "--seconds 'nan'"},
             {{"--seconds"}, "--seconds needs a value"},
             {{"--fast"}, "unknown option '--fast'"}};
  for (const Bad& b : bad) {
    AppOptions p = ParseAppOptions(b.args);
    EXPECT_FALSE(p.frames);
    EXPECT_FALSE(p.seconds);
    EXPECT_EQ(p.problems.size(), 1u);
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, b.logged)) << b.logged;
  }
  // 2.5 has an exact binary form, so plain equality is enough here.
  EXPECT_EQ(ParseAppOptions(std::vector<std::string>{"--seconds", "2.5"}).seconds, 2.5);
}

TEST(ApplicationTest, DataFolderFollowsTheOptionThenXdg) {
  Application::Reset();
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // Copied into a string because the pointer from getenv may stop being valid once setenv changes
  // the variable.
  const std::string saved = oldXdg ? oldXdg : "";
  const auto base = std::filesystem::temp_directory_path() / "dw-app-test";
  setenv("XDG_DATA_HOME", base.c_str(), 1);
  EXPECT_EQ(Application::DefaultDataPath(), base / "dwelvora");
  EXPECT_EQ(Application::DataPath(), base / "dwelvora");
  // The test does not make this folder itself; asking for the path has to.
  EXPECT_TRUE(std::filesystem::is_directory(base / "dwelvora"));
  Application::SetDataPath(base / "chosen");
  EXPECT_EQ(Application::DataPath(), base / "chosen");
  // An unset variable is removed again rather than set to "", since set-but-empty is a different
  // state for later tests in this process.
  if (oldXdg) {
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  std::filesystem::remove_all(base);
  Application::Reset();
  EXPECT_EQ(Application::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

class PauseProbe : public Component {
  DW_COMPONENT(PauseProbe)
 public:
  void OnApplicationPause(bool p) override { seen.push_back(p); }
  // Holds the calls in order, so a repeated notice would show up as an extra entry.
  std::vector<bool> seen;
};

TEST(ApplicationTest, PauseReachesComponentsAndListenersOncePerChange) {
  Application::Reset();
  EngineHarness h;
  auto* probe = GameObject::Create("probe")->AddComponent<PauseProbe>();
  std::vector<bool> heard;
  // The listener refers to the local vector, so it must not be called after this test returns.
  Application::onPause() += Delegate<bool>([&heard](bool p) { heard.push_back(p); });
  Application::SetPaused(true);
  // Repeats the current state; if it were passed on, both lists would read true, true, false.
  Application::SetPaused(true);
  Application::SetPaused(false);
  EXPECT_EQ(probe->seen, (std::vector<bool>{true, false}));
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  Application::Reset();
}

class Quitter : public Component {
  DW_COMPONENT(Quitter)
 public:
  void Update() override {
    // Frame 5 lies well below the limit of 20 set in the test, so the final count tells which of
    // the two ended the run.
    if (Time::FrameCount() == 5) Application::Quit();
  }
};

TEST(AppRunnerTest, RunsTheFirstSceneForTheAskedFramesOrUntilQuit) {
  Application::Reset();
  const auto data = std::filesystem::temp_directory_path() / "dw-app-runner";
  AppOptions o;
  o.headless = true;
  o.frames = 20;
  o.dataDir = data.string();
  AppSetup setup;
  bool built = false;
  long long frames = 0;
  setup.registerScenes = [&](SceneManager& sm) {
    sm.RegisterScene(0, "Loading", [&](Scene& s) {
      built = true;
      s.CreateGameObject("quitter")->AddComponent<Quitter>();
    });
    // The count is copied out at each Present because it is read after RunApp has returned.
    Engine::Current()->AddPhaseHook(FramePhase::Present, [&frames] { frames = Time::FrameCount(); });
  };
  EXPECT_EQ(RunApp(o, setup), 0);
  EXPECT_TRUE(built);
  EXPECT_EQ(frames, 5);  // quit in frame 5 ends the run after that frame
  EXPECT_TRUE(std::filesystem::is_directory(data));
  std::filesystem::remove_all(data);
  Application::Reset();
}

}  // namespace
}  // namespace eng::test
