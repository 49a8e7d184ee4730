// Developer mode in the running game, every tap through the real pointer: switched on from the command
// line or the services settings, it offers the developer button; the button opens the developer menu,
// whose commands act on the saved game and hide the interface over every scene, and whose inspector
// lists every described class and presses its buttons (a plain one, an asking one answered no and yes,
// an editor-only one that cannot be pressed, and the filming aid's). Without the switch none of it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/config/constants.h"
#include "core/data/game_data.h"
#include "core/devtools/inspector_registry.h"
#include "core/game/game_values.h"
#include "platform/log/log.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/integration/devmode/game_run.h"
#include "tests/support/ui/ui_driver.h"
#include "ui/debugmenu/inspector_panel.h"

namespace {

using devmode_test::GameRun;

constexpr const char* kDeveloperButton = "DeveloperCanvas/DeveloperButton";
constexpr const char* kMenu = "ScreensCanvas/DebugMenu(Clone)";
constexpr const char* kPanel = "DeveloperCanvas/InspectorPanel(Clone)";

// A class of the developer's own with a button of each kind, on an object of the house scene.
class DevProbe : public eng::Component {
  DW_COMPONENT(DevProbe)

 public:
  int plain = 0;
  int asked = 0;
  int editorOnly = 0;
  void Plain() { eng::Log::Info("DevProbe pressed {0} times", ++plain); }
  void Asked() { ++asked; }
  void EditorOnly() { ++editorOnly; }

  static void Describe() {
    if (InspectorRegistry::Find("DevProbe")) return;
    InspectorRegistry::DeclareClass<DevProbe, eng::Component>("DevProbe");
    InspectorRegistry::AddMethodButton<DevProbe>("Plain", ButtonInspector("Count me", ButtonWorkMode::RuntimeOnly),
                                                 &DevProbe::Plain);
    InspectorRegistry::AddMethodButton<DevProbe>(
        "Asked", ButtonInspector("Ask me", ButtonWorkMode::RuntimeOnlyAndAsk), &DevProbe::Asked);
    InspectorRegistry::AddMethodButton<DevProbe>("EditorOnly", ButtonInspector(ButtonWorkMode::EditorOnly),
                                                 &DevProbe::EditorOnly);
  }
};

bool Shown(const std::string& path) {
  eng::GameObject* o = eng::test::FindUi(path);
  return o && o->ActiveInHierarchy();
}

std::string Row(const std::string& className, const std::string& method) {
  return std::string(kPanel) + "/List/Content/" + InspectorPanel::RowName(className, method);
}

// Drags the inspector's list until the row is well inside it, as a developer would.
void ScrollIntoView(eng::test::EngineHarness& h, const std::string& row) {
  eng::RectTransform* view = eng::test::FindRect(std::string(kPanel) + "/List");
  eng::GameObject* target = eng::test::FindUi(row);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(target, nullptr) << row;
  for (int attempt = 0; attempt < 20; ++attempt) {
    const eng::UiRect rect = view->GetScreenRect();
    const float margin = rect.Height() * 0.08f;
    const float y = eng::test::ScreenCentre(target).y;
    if (y > rect.min.y + margin && y < rect.Max().y - margin) return;
    const float shift = std::clamp(rect.Center().y - y, -rect.Height() * 0.35f, rect.Height() * 0.35f);
    const glm::vec2 from = rect.Center() - glm::vec2(0.0f, shift * 0.5f);
    eng::test::DragBetween(h, from, from + glm::vec2(0.0f, shift), 20);
    h.RunFrames(10);
  }
  ADD_FAILURE() << "the inspector never brought " << row << " into view";
}

std::string PanelLog() { return eng::test::TextOf(std::string(kPanel) + "/Log/Text"); }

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

TEST(DeveloperMode, TheMenuAndTheInspectorPressEveryKindOfButton) {
  DevProbe::Describe();
  GameRun run({"--headless", "--developer"});
  ASSERT_TRUE(run.Started());
  eng::test::EngineHarness& h = *run.harness;
  auto* probe = eng::GameObject::Create("Probe")->AddComponent<DevProbe>();

  // ---- the developer menu: a command on the saved game
  ASSERT_TRUE(eng::test::Click(h, kDeveloperButton));
  ASSERT_TRUE(Shown(kMenu));
  const float keys = GameData().CurrentKeys();
  ASSERT_TRUE(eng::test::Click(h, std::string(kMenu) + "/AddKey"));
  EXPECT_EQ(GameData().CurrentKeys(), keys + 1.0f);

  // ---- the interface hidden over every scene, the swipe panel kept, five fingers bring it back
  ASSERT_TRUE(eng::test::Click(h, std::string(kMenu) + "/ToggleUI"));
  EXPECT_FALSE(Shown(kMenu));
  EXPECT_FALSE(Shown("HudCanvas/GameplayScreen/TopBarHolder"));
  EXPECT_FALSE(Shown("HouseCanvas"));
  const bool swipeWasUp = eng::test::FindUi("HudCanvas/GameplayScreen/GesturePanel")->ActiveSelf();
  EXPECT_EQ(Shown("HudCanvas/GameplayScreen/GesturePanel"), swipeWasUp);
  for (int f = 0; f < 5; ++f) h.Press({100.0f + 60.0f * f, 900.0f}, f);
  h.RunFrames(2);
  for (int f = 0; f < 5; ++f) h.Release(f);
  h.RunFrames(2);
  EXPECT_TRUE(Shown("HudCanvas/GameplayScreen/TopBarHolder"));
  EXPECT_TRUE(Shown(kMenu));

  // ---- the inspector: every described class under its name
  ASSERT_TRUE(eng::test::Click(h, std::string(kMenu) + "/Inspector"));
  ASSERT_TRUE(Shown(kPanel));
  for (const ClassDescription* d : InspectorRegistry::Classes()) {
    EXPECT_NE(eng::test::FindUi(std::string(kPanel) + "/List/Content/" + d->name), nullptr) << d->name;
  }
  EXPECT_TRUE(eng::test::TextIs(Row("DevProbe", "Plain") + "/Text", "Count me"));

  // A plain button runs at once and the panel shows what it logged.
  ASSERT_TRUE(eng::test::Click(h, Row("DevProbe", "Plain")));
  EXPECT_EQ(probe->plain, 1);
  EXPECT_NE(PanelLog().find("DevProbe.Count me on Probe: called"), std::string::npos) << PanelLog();
  EXPECT_NE(PanelLog().find("DevProbe pressed 1 times"), std::string::npos) << PanelLog();

  // An asking button asks first: no leaves it, yes runs it.
  ASSERT_TRUE(eng::test::Click(h, Row("DevProbe", "Asked")));
  EXPECT_TRUE(Shown(std::string(kPanel) + "/ConfirmBox"));
  EXPECT_TRUE(eng::test::TextContains(std::string(kPanel) + "/ConfirmBox/Box/Question", "Ask me"));
  EXPECT_EQ(probe->asked, 0);
  ASSERT_TRUE(eng::test::Click(h, std::string(kPanel) + "/ConfirmBox/Box/NoButton"));
  EXPECT_FALSE(Shown(std::string(kPanel) + "/ConfirmBox"));
  EXPECT_EQ(probe->asked, 0);
  EXPECT_NE(PanelLog().find("not confirmed"), std::string::npos) << PanelLog();
  ASSERT_TRUE(eng::test::Click(h, Row("DevProbe", "Asked")));
  ASSERT_TRUE(eng::test::Click(h, std::string(kPanel) + "/ConfirmBox/Box/YesButton"));
  EXPECT_EQ(probe->asked, 1);

  // An editor-only button is listed but does nothing while the game runs.
  ASSERT_TRUE(eng::test::Click(h, Row("DevProbe", "EditorOnly")));
  EXPECT_EQ(probe->editorOnly, 0);

  // The filming aid's buttons are there: filling the house fills every element.
  ScrollIntoView(h, Row("GameVideoRecord", "DoFull"));
  ASSERT_TRUE(eng::test::Click(h, Row("GameVideoRecord", "DoFull")));
  EXPECT_NE(PanelLog().find("GameVideoRecord.DoFull on GameVideoRecord: called"), std::string::npos)
      << PanelLog();
  for (HomeElement& home : GameValues::finalHomeElements) {
    for (RoomElement& room : home.Rooms) {
      for (Element& e : room.Elements) EXPECT_EQ(e.CurrentElementsMade(), e.MaxLimit) << ToName(e.elementID);
    }
  }
  // The camera-preset commands are listed under their menu texts, for when the chores are loaded.
  EXPECT_TRUE(eng::test::TextIs(Row("CameraSetter", "SaveCameraInfo") + "/Text", "Save Cam info"));

  ASSERT_TRUE(eng::test::Click(h, std::string(kPanel) + "/CloseButton"));
  EXPECT_FALSE(Shown(kPanel));
}

}  // namespace
