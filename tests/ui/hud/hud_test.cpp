/*
 * The HUD is built from its template, in most tests next to a real GameManager, and is driven by
 * clicks, direct handler calls and simulated time. Build only creates objects; the start steps run
 * in the first frame, so hooks, stored flags and the fake button have to be in place before it.
 * The tests then compare labels, stored data and popups with the game state. Preferences, screen
 * resources and the configuration are shared static state, which is why the fixture resets them
 * around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/config_manager.h"
#include "core/config/game_config.h"
#include "core/data/data_manager.h"
#include "core/data/game_data.h"
#include "core/game/game_manager.h"
#include "house/rooms/plane_grass_controller.h"
#include "house/rooms/rooms_templates.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_object.h"
#include "tests/support/engine_harness.h"
#include "tests/support/ui/ui_driver.h"
#include "ui/hud/auto_text_update.h"
#include "ui/hud/gameplay_screen.h"
#include "ui/hud/gameplay_screen_template.h"
#include "ui/hud/launch_button.h"
#include "ui/hud/ui_manager.h"
#include "ui/screens/base_screen_manager.h"

namespace {

using MyCurrency::IdleCurrency;

// A launch button whose cool-down the test sets.
class FakeLaunchButton : public LaunchButton {
  DW_COMPONENT(FakeLaunchButton)

 public:
  // Counts the refreshes so that a test can measure how often the screen asks for one.
  int timerUpdates = 0;
  double remainingSeconds = 0.0;
  eng::TimeSpan GetRemainingTime() override { return eng::TimeSpan::FromSeconds(remainingSeconds); }
  void UpdateTimer() override {
    ++timerUpdates;
    // Being held back or disabled wins over a finished cool-down.
    isReadyToPlay = !isTempOff && !isDisable && remainingSeconds <= 0.0;
  }
};

// The HUD from its template beside the real house coordinator, on a fresh store.
class HudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::SetCurrent(nullptr);
    BaseScreenManager::ReleaseResources();
    // A default configuration is registered before anything is built, so start steps that read it
    // find one.
    ConfigManager<GameConfigSystem::GameConfig>::AddConfig(GameConfigSystem::GameConfig{});
  }
  void TearDown() override {
    BaseScreenManager::ReleaseResources();
    ConfigManager<GameConfigSystem::GameConfig>::Clear();
  }

  // Builds the scene; the first frame runs every start step.
  void Build(bool withCoordinator = true) {
    // Without the coordinator gm stays null, so tests that use it have to build with the default
    // argument.
    if (withCoordinator) gm = eng::GameObject::Create("GameManager")->AddComponent<GameManager>();
    eng::GameObject* canvas = eng::CreateCanvas("HudCanvas");
    hud = GameplayScreenTemplate::Build(*canvas);
    chores = eng::test::FindUi("HudCanvas/GameplayScreen/BottomBar/Chores")->AddComponent<FakeLaunchButton>();
    // The screen is pointed at the fake before the first frame, so its start routine already works
    // on this button and not on the template's own.
    hud.screen->choresButton = chores;
  }

  eng::test::EngineHarness h;
  eng::LogCapture quiet;
  GameManager* gm = nullptr;
  GameplayScreenTemplate::Built hud;
  FakeLaunchButton* chores = nullptr;
};

TEST_F(HudTest, QuantityButtonCyclesAndKeepsValuesOutsideTheCycle) {
  Build(false);
  h.RunFrames(1);
  struct Case {
    int stored;
    int next;
  };
  for (const Case& c : {Case{10, 100}, Case{100, 200}, Case{200, 500}, Case{500, 10}, Case{50, 50}}) {
    // Writes the stored value behind the screen's back, so the click has to continue from the
    // store and not from a value the screen remembers.
    GameData().SetCurrentMultiplier(c.stored);
    ASSERT_TRUE(eng::test::Click(h, "HudCanvas/GameplayScreen/Sidebar/Multiplier"));
    // A newly loaded object sees only what was saved, which shows that the click wrote its result
    // through.
    GameData reread;
    reread.Load();
    EXPECT_EQ(reread.CurrentMultiplier(), c.next) << "from " << c.stored << ", saved at once";
    EXPECT_TRUE(eng::test::TextIs("HudCanvas/GameplayScreen/Sidebar/Multiplier/Label",
                                  "MAKE\n" + std::to_string(c.next)));
  }
  // The text follows the stored value whoever writes it.
  GameData().SetCurrentMultiplier(200);
  h.RunFrames(2);
  EXPECT_TRUE(eng::test::TextIs("HudCanvas/GameplayScreen/Sidebar/Multiplier/Label", "MAKE\n200"));
}

TEST_F(HudTest, StartsBeforeTheCoordinatorBuildsTheHouse) {
  // A returning player: the house build raises onTutorialFinished from inside the coordinator's start.
  Build();
  // Set before the first frame because the coordinator's start calls it. If the HUD subscribed
  // later than that, it would miss the event and keep its launch buttons held.
  gm->hooks.initializeTutorial = [this] { gm->OnTutorialFinished(); };
  // The flag has to be unset at first, or finding it set after the frame would prove nothing.
  ASSERT_FALSE(DataManager::GetBool(GameplayScreen::kChoresTutorialKey, false));
  h.RunFrames(1);
  EXPECT_TRUE(gm->isGameInitialized);
  EXPECT_TRUE(DataManager::GetBool(GameplayScreen::kChoresTutorialKey, false))
      << "the HUD heard the build's onTutorialFinished and released the launch buttons";
  EXPECT_FALSE(chores->isTempOff);
  EXPECT_FALSE(chores->isDisable);
  EXPECT_TRUE(eng::test::TextIs("HudCanvas/GameplayScreen/BottomBar/InteriorExterior/Label", "INTERIOR"))
      << "the build's whole-house layout reached the HUD";
}

TEST_F(HudTest, WholeHouseSwitchTilesItsGroundAtOnce) {
  Build();
  auto* grass = RoomsTemplates::BuildGround()->GetComponent<PlaneGrassController>();
  ASSERT_TRUE(grass->material);
  hud.uiManager->planeGrassController = grass;
  h.RunFrames(1);
  int hookCalls = 0;
  gm->hooks.groundAsHomeView = [&] { ++hookCalls; };

  // The ground is put into room tiling first, so the home scale checked below can only come from
  // the switch.
  grass->DisplayAsRoomView();
  hud.uiManager->GoToFullHomeView();
  // No frame has run since the call, so the tiling has to change in the call itself.
  EXPECT_EQ(grass->material->GetMainTextureScale(), grass->homeViewScale) << "before the fade ends";
  EXPECT_EQ(hookCalls, 0) << "its own ground, not the coordinator's hook";

  // With its ground gone, the coordinator's hook tiles whatever ground the scene has.
  eng::Destroy(grass->GetGameObject());
  // The frame lets the destruction finish, so the UI manager finds its ground gone at the next
  // switch.
  h.RunFrames(1);
  hud.uiManager->GoToFullHomeView();
  EXPECT_EQ(hookCalls, 1);
}

TEST_F(HudTest, ReadOutsFollowIncomeAndAutoCash) {
  Build();
  // A few frames let the start routines finish before the test overwrites the values they may set.
  h.RunFrames(6);
  GameData& data = *gm->gameData;
  data.SetCurrentUnits(IdleCurrency(100.0f));
  data.SetCurrentUnitsGeneratedPerSecond(IdleCurrency(7.0f));
  data.SetCurrentKeys(3.0f);
  data.SetCurrentDiamonds(2.5f);
  h.RunSeconds(1.1);
  const std::string top = "HudCanvas/GameplayScreen/TopBarHolder/TopBar/";
  EXPECT_TRUE(eng::test::TextIs(top + "Keys/Value", "3"));
  EXPECT_TRUE(eng::test::TextIs(top + "Diamonds/Value", "2.5"));
  EXPECT_TRUE(eng::test::TextIs(top + "Income", "+" + IdleCurrency(7.0f).ToString() + "/Sec"));
  // Income and read-outs run on separate once-a-second beats, so the text catches up within a second.
  auto cashShown = [&] { return eng::test::TextOf(top + "Cash") == data.CurrentUnits().ToString(); };
  EXPECT_NE(data.CurrentUnits(), IdleCurrency(100.0f)) << "an income tick has paid";
  // 62 frames are just over a second, which leaves room for one full beat of the read-outs.
  EXPECT_TRUE(h.RunUntil(cashShown, 62)) << "the read-out after an income tick";

  const int clicks = data.totalClickCount();
  const IdleCurrency before = data.CurrentUnits();
  // Called directly: a tap through the input queue spans frames in which an income tick may land.
  hud.screen->OnAutoCashClicked();
  // With 7 a second a tap adds 7. The amounts are compared as formatted text.
  EXPECT_EQ(data.CurrentUnits().ToString(), (before + IdleCurrency(7.0f)).ToString())
      << "one second of income";
  EXPECT_EQ(data.totalClickCount(), clicks + 2) << "a tap counts two clicks";
  EXPECT_TRUE(eng::test::FindUi("HudCanvas/GameplayScreen/Effects/AddEffect(Clone)"))
      << "the floating +amount";
  EXPECT_TRUE(h.RunUntil(cashShown, 62)) << "the read-out after a tap";
}

TEST_F(HudTest, LaunchButtonsRefreshEverySecondAndCoolingTapsOpenThePopup) {
  Build();
  gm->coolingDownPopup = GameplayScreenTemplate::CoolingDownPopup();
  gm->popupCanvasParent = eng::CreateCanvas("PopupCanvas", 10)->GetTransform();
  // Marks the tutorial as done before the first frame, so the launch buttons are not held back for
  // it.
  DataManager::SetBool(GameplayScreen::kChoresTutorialKey, true);
  h.RunFrames(6);
  // The refreshes made during the start are subtracted below, so only the regular ones are
  // counted.
  const int afterStart = chores->timerUpdates;
  EXPECT_GE(afterStart, 1) << "the start routine refreshes once";
  h.RunSeconds(3.05);
  EXPECT_EQ(chores->timerUpdates - afterStart, 3) << "once per gameloopPerSec";

  struct Case {
    bool disabled;
    double remaining;
    const char* expect;  // "log", "popup", "launch"
  };
  // A disabled button only logs, even with 30 s left. At 42.7 s the popup opens and shows whole
  // seconds, "42". At 0.6 s no whole second is left, so the tap goes through and no popup appears.
  for (const Case& c : {Case{true, 30.0, "log"}, Case{false, 42.7, "popup"}, Case{false, 0.6, "launch"}}) {
    eng::LogCapture cap;
    chores->isDisable = c.disabled;
    chores->remainingSeconds = c.remaining;
    // Cleared in each case, so the outcome is decided by the remaining time and the disabled flag
    // and not by an earlier refresh.
    chores->isReadyToPlay = false;
    const int clicksBefore = gm->gameData->totalClickCount();
    hud.screen->OnChoresClicked();
    h.RunFrames(1);
    const eng::Transform* popups = gm->popupCanvasParent.Get();
    const std::string expect = c.expect;
    EXPECT_EQ(cap.Contains("OnChoresClicked disable"), expect == "log");
    // Both sides are true or false together, so this also checks that the other two cases do count
    // a click.
    EXPECT_EQ(gm->gameData->totalClickCount() == clicksBefore, expect == "log")
        << "a disabled button is silent";
    EXPECT_EQ(popups->ChildCount(), expect == "popup" ? 1 : 0) << c.remaining;
    if (expect == "popup") {
      EXPECT_TRUE(eng::test::TextIs("PopupCanvas/CoolingDownPopup(Clone)/Panel/Timer", "42"));
      ASSERT_TRUE(eng::test::Click(h, "PopupCanvas/CoolingDownPopup(Clone)/Panel/CloseButton"));
      // The popup is counted only after another frame, which lets its destruction finish and
      // leaves the canvas empty for the next case.
      h.RunFrames(1);
      EXPECT_EQ(popups->ChildCount(), 0) << "closing destroys it";
    }
  }
}

}  // namespace
