// Developer mode as a developer meets it: the game started as the executable starts it, with and
// without --developer, every tap a window event on what is drawn there. With the switch the developer
// button opens the developer menu, whose commands act on the saved game and hide the interface until
// five fingers touch, and whose inspector lists every described class and presses its buttons: a plain
// one, an asking one answered no and then yes, an editor-only one that cannot be pressed, and the
// filming aid's. Without the switch neither the button nor the menu shows.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/config/constants.h"
#include "core/data/game_data.h"
#include "core/devtools/inspector_registry.h"
#include "core/game/game_values.h"
#include "house/data/home_element.h"
#include "house/data/house_ids.h"
#include "platform/log/log.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/play/play_through.h"
#include "ui/debugmenu/inspector_panel.h"

namespace {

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
    InspectorRegistry::AddMethodButton<DevProbe>(
        "Plain", ButtonInspector("Count me", ButtonWorkMode::RuntimeOnly), &DevProbe::Plain);
    InspectorRegistry::AddMethodButton<DevProbe>(
        "Asked", ButtonInspector("Ask me", ButtonWorkMode::RuntimeOnlyAndAsk), &DevProbe::Asked);
    InspectorRegistry::AddMethodButton<DevProbe>("EditorOnly", ButtonInspector(ButtonWorkMode::EditorOnly),
                                                 &DevProbe::EditorOnly);
  }
};

std::string Row(const std::string& className, const std::string& method) {
  return std::string(kPanel) + "/List/Content/" + InspectorPanel::RowName(className, method);
}

// Drags the inspector's list until the row is well inside it, as a developer would.
void ScrollIntoView(play::Player& player, const std::string& row) {
  eng::GameObject* list = player.Find(std::string(kPanel) + "/List");
  eng::GameObject* target = player.Find(row);
  ASSERT_NE(list, nullptr);
  ASSERT_NE(target, nullptr) << row;
  const float half = eng::RectTransform::Of(list)->GetScreenRect().Height() * 0.5f;
  const float rowHalf = eng::RectTransform::Of(target)->GetScreenRect().Height() * 0.5f;
  for (int attempt = 0; attempt < 20; ++attempt) {
    const glm::vec2 centre = *player.Centre(list);
    const float y = player.Centre(target)->y;                    // window pixels, from the top
    if (std::abs(y - centre.y) < half - rowHalf - 2.0f) return;  // the whole row inside
    // The content follows the finger: a row below the list comes up with an upward drag.
    const float shift = std::clamp(centre.y - y, -half * 0.7f, half * 0.7f);
    const glm::vec2 from = centre - glm::vec2(0.0f, shift * 0.5f);
    player.Drag(from, from + glm::vec2(0.0f, shift), 0.5);
    player.Wait(0.3);
  }
  ADD_FAILURE() << "the inspector never brought " << row << " into view";
}

void PushFinger(Uint32 type, int finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  e.tfinger.pressure = 1.0f;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// A row of the list tapped where it is drawn, after bringing it into the list's view.
bool TapRow(play::Player& player, const std::string& row) {
  ScrollIntoView(player, row);
  return player.Tap(row);
}

std::string PanelLog(play::Player& player) { return player.TextOf(std::string(kPanel) + "/Log/Text"); }

TEST(DeveloperModePlay, WithoutTheSwitchNothingOfItShows) {
  play::Player player;
  ASSERT_TRUE(player.StartGame());
  EXPECT_FALSE(Constants::TEST_MODE);
  EXPECT_FALSE(player.Shown(kDeveloperButton));
  // A tap where the button would stand reaches something else and opens no menu.
  const std::optional<glm::vec2> corner = player.Centre(player.Find(kDeveloperButton));
  ASSERT_TRUE(corner);
  EXPECT_EQ(player.TopAt(*corner).find("DeveloperButton"), std::string::npos) << player.TopAt(*corner);
  player.TapAt(*corner);
  player.Wait(0.5);
  EXPECT_FALSE(player.Shown(kMenu));
  EXPECT_FALSE(player.Shown(kPanel));
}

TEST(DeveloperModePlay, TheMenuAndTheInspectorPressEveryKindOfButton) {
  DevProbe::Describe();
  play::PlayOptions options;
  options.args = {"--developer"};
  play::Player player(options);
  ASSERT_TRUE(player.StartGame());
  EXPECT_TRUE(Constants::TEST_MODE);
  auto* probe = eng::GameObject::Create("Probe")->AddComponent<DevProbe>();

  // ---- the developer menu: a command on the saved game
  ASSERT_TRUE(player.Tap(kDeveloperButton));
  player.Wait(0.3);
  ASSERT_TRUE(player.Shown(kMenu));
  const float keys = GameData().CurrentKeys();
  ASSERT_TRUE(player.Tap(std::string(kMenu) + "/AddKey"));
  EXPECT_EQ(GameData().CurrentKeys(), keys + 1.0f);

  // ---- the interface hidden over every scene, five fingers bring it back
  ASSERT_TRUE(player.Tap(std::string(kMenu) + "/ToggleUI"));
  player.Wait(0.3);
  EXPECT_FALSE(player.Shown(kMenu));
  EXPECT_FALSE(player.Shown("HudCanvas/GameplayScreen/TopBarHolder"));
  EXPECT_FALSE(player.Shown(kDeveloperButton));
  eng::GameObject* detector = player.Find("touchDetector");
  ASSERT_NE(detector, nullptr);
  // Five fingers at once on the window's touch screen.
  for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
    for (int f = 0; f < 5; ++f) PushFinger(type, f, 0.2f + 0.1f * f, 0.5f);
    player.Frames(2);
  }
  EXPECT_TRUE(player.Shown("HudCanvas/GameplayScreen/TopBarHolder"));
  EXPECT_TRUE(player.Shown(kMenu));

  // ---- the inspector: every described class under its name
  ASSERT_TRUE(player.Tap(std::string(kMenu) + "/Inspector"));
  player.Wait(0.3);
  ASSERT_TRUE(player.Shown(kPanel));
  for (const ClassDescription* d : InspectorRegistry::Classes())
    EXPECT_NE(player.Find(std::string(kPanel) + "/List/Content/" + d->name), nullptr) << d->name;
  EXPECT_EQ(player.TextOf(Row("DevProbe", "Plain")), "Count me");

  // A plain button runs at once and the panel shows what it logged.
  ASSERT_TRUE(TapRow(player, Row("DevProbe", "Plain")));
  EXPECT_EQ(probe->plain, 1);
  EXPECT_NE(PanelLog(player).find("DevProbe.Count me on Probe: called"), std::string::npos)
      << PanelLog(player);
  EXPECT_NE(PanelLog(player).find("DevProbe pressed 1 times"), std::string::npos) << PanelLog(player);

  // An asking button asks first: no leaves it, yes runs it.
  ASSERT_TRUE(TapRow(player, Row("DevProbe", "Asked")));
  EXPECT_TRUE(player.Shown(std::string(kPanel) + "/ConfirmBox"));
  EXPECT_NE(player.TextOf(std::string(kPanel) + "/ConfirmBox/Box/Question").find("Ask me"),
            std::string::npos);
  EXPECT_EQ(probe->asked, 0);
  ASSERT_TRUE(player.Tap(std::string(kPanel) + "/ConfirmBox/Box/NoButton"));
  EXPECT_FALSE(player.Shown(std::string(kPanel) + "/ConfirmBox"));
  EXPECT_EQ(probe->asked, 0);
  EXPECT_NE(PanelLog(player).find("not confirmed"), std::string::npos) << PanelLog(player);
  ASSERT_TRUE(TapRow(player, Row("DevProbe", "Asked")));
  ASSERT_TRUE(player.Tap(std::string(kPanel) + "/ConfirmBox/Box/YesButton"));
  EXPECT_EQ(probe->asked, 1);

  // An editor-only button is listed but does nothing while the game runs.
  ASSERT_TRUE(TapRow(player, Row("DevProbe", "EditorOnly")));
  EXPECT_EQ(probe->editorOnly, 0);

  // The filming aid's buttons are there: filling the house fills every element.
  ASSERT_TRUE(TapRow(player, Row("GameVideoRecord", "DoFull")));
  EXPECT_NE(PanelLog(player).find("GameVideoRecord.DoFull on GameVideoRecord: called"), std::string::npos)
      << PanelLog(player);
  for (HomeElement& home : GameValues::finalHomeElements) {
    for (RoomElement& room : home.Rooms) {
      for (Element& e : room.Elements) EXPECT_EQ(e.CurrentElementsMade(), e.MaxLimit) << ToName(e.elementID);
    }
  }
  EXPECT_TRUE(player.Shoot("developer-inspector"));

  // A class with several objects: its heading's picker steps to the next one.
  const std::string views = std::string(kPanel) + "/List/Content/StandardElementView";
  ScrollIntoView(player, views);
  EXPECT_NE(player.TextOf(views).find("(1 of "), std::string::npos) << player.TextOf(views);
  ASSERT_TRUE(player.Tap(views + "/" + InspectorPanel::RowName("StandardElementView", "NextObject")));
  player.Frames(2);
  EXPECT_NE(player.TextOf(views).find("(2 of "), std::string::npos) << player.TextOf(views);

  // ---- the inspector over a scene loaded on top: a chore started from its button, then the camera
  // presets of the chores scene exported under their menu text, into the data folder
  EXPECT_EQ(player.TextOf(Row("CameraSetter", "SaveCameraInfo")), "Save Cam info");
  ASSERT_TRUE(TapRow(player, Row("GameManager", "SwitchToChoresGame")));
  ASSERT_TRUE(player.WaitUntil([&] { return player.Find("ChoresGameHandler") != nullptr; }, 10.0));
  player.Wait(1.0);
  ASSERT_TRUE(player.Tap(std::string(kPanel) + "/RefreshButton"));
  player.Frames(2);
  const std::string heading = player.TextOf(std::string(kPanel) + "/List/Content/CameraSetter");
  EXPECT_EQ(heading.find("no object"), std::string::npos) << heading;
  ASSERT_TRUE(TapRow(player, Row("CameraSetter", "SaveCameraInfo")));
  EXPECT_NE(PanelLog(player).find("CameraSetter.Save Cam info"), std::string::npos) << PanelLog(player);
  EXPECT_TRUE(std::filesystem::exists(player.DataDir() / "defaults" / "cams.txt"));

  ASSERT_TRUE(player.Tap(std::string(kPanel) + "/CloseButton"));
  EXPECT_FALSE(player.Shown(kPanel));
}

}  // namespace
