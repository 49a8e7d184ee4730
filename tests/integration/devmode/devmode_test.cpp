// The switches of developer mode: the command line and the services settings each turn it on, and a
// tap where the developer button stands opens the developer menu only then. What the menu and its
// inspector do is played through in tests/play/devmode_play_test.cpp.
#include <gtest/gtest.h>

#include <string>

#include "core/config/constants.h"
#include "platform/scene/game_object.h"
#include "tests/integration/devmode/game_run.h"
#include "tests/support/ui/ui_driver.h"

namespace {

using devmode_test::GameRun;

constexpr const char* kDeveloperButton = "DeveloperCanvas/DeveloperButton";
constexpr const char* kMenu = "ScreensCanvas/DebugMenu(Clone)";
constexpr const char* kPanel = "DeveloperCanvas/InspectorPanel(Clone)";

bool Shown(const std::string& path) {
  eng::GameObject* o = eng::test::FindUi(path);
  return o && o->ActiveInHierarchy();
}

TEST(DeveloperMode, OnlyTheSwitchOffersTheDeveloperButtons) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string settings;
    bool on;
  };
  const Case cases[] = {
      {"a player's start", {"--headless"}, "", false},
      {"--developer", {"--headless", "--developer"}, "", true},
      {"the services settings", {"--headless"}, R"({"developerMode": true})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameRun run(c.args, c.settings);
    ASSERT_TRUE(run.Started());
    eng::test::EngineHarness& h = *run.harness;
    EXPECT_EQ(Constants::TEST_MODE, c.on);
    EXPECT_EQ(Shown(kDeveloperButton), c.on);
    // A tap where the button stands opens the menu only when it is there.
    eng::test::ClickAt(h, eng::test::ScreenCentre(eng::test::FindUi(kDeveloperButton)));
    h.RunFrames(2);
    EXPECT_EQ(Shown(kMenu), c.on);
    EXPECT_FALSE(Shown(kPanel));
    if (!c.on) {
      // The HUD's own developer button stays hidden when the tutorial is done and the HUD shows.
      EXPECT_NE(eng::test::FindUi("HudCanvas/GameplayScreen/Sidebar/Debug"), nullptr);
      EXPECT_FALSE(eng::test::FindUi("HudCanvas/GameplayScreen/Sidebar/Debug")->ActiveSelf());
    }
  }
}

}  // namespace
