/*
 * Runs the developer menu's commands against the headless house and checks their effect on saved
 * amounts, canvases and registries. Currency commands are called directly and read back through
 * GameData. Hiding the interface switches canvases off and leaves a touch detector behind, which
 * waits for a five-finger touch to bring them back. The reset is pressed through its real button,
 * so the button's wiring is covered as well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/data/data_manager.h"
#include "core/data/game_data.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "tests/ui/bubbles/house_fixture.h"
#include "ui/debugmenu/debug_menu.h"
#include "ui/screens/base_screen_manager.h"

namespace {

using MyCurrency::IdleCurrency;

// A fatal failure in SetUp makes the framework skip the test body, so tests can use `menu` without
// checking it for null.
class DebugMenuTest : public HouseFixture {
 protected:
  void SetUp() override {
    HouseFixture::SetUp();
    menu = eng::InstantiateAs<DebugMenu>(DebugMenu::Template());
    ASSERT_NE(menu, nullptr);
  }
  DebugMenu* menu = nullptr;
};

TEST_F(DebugMenuTest, CurrencyCommandsAddOrSetExactAmounts) {
  // A separate GameData object sees the menu's changes, so the amounts are shared and not kept in
  // one instance.
  GameData d;
  d.SetCurrentUnits(IdleCurrency(5.0, 0));
  d.SetCurrentDiamonds(4.0f);
  d.SetCurrentKeys(2.0f);
  struct Case {
    const char* name;
    std::function<void()> command;
    std::function<bool()> holds;
  };
  // The cases run in order on the same amounts, so each check builds on the one before. Diamonds
  // go 4, 7, 0 and keys 2, 3, 0, then 1000 after FinishTutorial. Moving a case changes the
  // expected numbers.
  const Case cases[] = {
      {"AddCoin", [&] { menu->AddCoin(); },
       [&] { return d.CurrentUnits() == IdleCurrency(5.0, 0) + IdleCurrency(9.0, 18); }},
      {"RemoveCoin", [&] { menu->RemoveCoin(); }, [&] { return d.CurrentUnits() == IdleCurrency(0.0, 0); }},
      {"AddDiamonds", [&] { menu->AddDiamonds(); }, [&] { return d.CurrentDiamonds() == 7.0f; }},
      {"RemoveDiamonds", [&] { menu->RemoveDiamonds(); }, [&] { return d.CurrentDiamonds() == 0.0f; }},
      {"AddKey", [&] { menu->AddKey(); }, [&] { return d.CurrentKeys() == 3.0f; }},
      {"RemoveKey", [&] { menu->RemoveKey(); }, [&] { return d.CurrentKeys() == 0.0f; }},
      {"FinishTutorial", [&] { menu->FinishTutorial(); },
       [&] { return d.CurrentKeys() == 1000.0f && d.CurrentUnits() == IdleCurrency(1.0, 127); }},
  };
  for (const Case& c : cases) {
    c.command();
    EXPECT_TRUE(c.holds()) << c.name;
  }
  EXPECT_EQ(actions->tutorialSteps, std::vector<int>{3});
}

TEST_F(DebugMenuTest, HiddenInterfaceComesBackWithExactlyFiveFingers) {
  eng::GameObject* hud = eng::CreateCanvas("HUD", 0);
  eng::GameObject* swipe = eng::CreateCanvas("Swipe", 1);
  // This component marks a canvas that has to stay visible while the rest is hidden.
  swipe->AddComponent<SceneObjectID>();
  eng::GameObject* hidden = eng::CreateCanvas("Closed", 2);
  // Already closed before the hide, so the restore must not open it: only canvases that the hide
  // itself switched off may come back.
  hidden->SetActive(false);
  menu->ToggleUI();
  // Kept as a reference to see that the second hide destroys the first detector. Two armed
  // detectors would both react to the fingers.
  eng::Ref<eng::GameObject> first = menu->touchDetector;
  menu->ToggleUI();  // a second hide replaces the detector
  h.RunFrames(1);
  EXPECT_FALSE(first);
  EXPECT_FALSE(hud->ActiveSelf());
  EXPECT_FALSE(popupCanvas->ActiveSelf());
  EXPECT_TRUE(swipe->ActiveSelf());
  ASSERT_TRUE(menu->touchDetector);
  EXPECT_EQ(menu->touchDetector->GetName(), "touchDetector");
  auto* detector = menu->touchDetector->GetComponent<DetechTouch>();
  ASSERT_NE(detector, nullptr);
  EXPECT_EQ(detector->touchCount, 5);
  EXPECT_TRUE(detector->isActive);
  eng::Ref<DetechTouch> armed(detector);

  // All fingers go down, and later up, between frames. The detector therefore sees six at once and
  // never passes through five on the way.
  for (int fingers : {4, 6}) {
    for (int f = 0; f < fingers; ++f) h.Press({100.0f + 50.0f * f, 500.0f}, f);
    h.RunFrames(2);
    for (int f = 0; f < fingers; ++f) h.Release(f);
    h.RunFrames(2);
    EXPECT_FALSE(hud->ActiveSelf()) << fingers;
  }
  for (int f = 0; f < 5; ++f) h.Press({100.0f + 50.0f * f, 500.0f}, f);
  h.RunFrames(2);
  EXPECT_TRUE(hud->ActiveSelf());
  EXPECT_TRUE(popupCanvas->ActiveSelf());
  EXPECT_FALSE(hidden->ActiveSelf());
  EXPECT_FALSE(menu->touchDetector);
  EXPECT_FALSE(armed);
  // The remembered canvas states are dropped after the restore, so a later hide starts from
  // nothing.
  EXPECT_EQ(menu->gameStateData, nullptr);
}

// Switching off the HUD or Screen canvas would take the nested swipe panel down with it. The hide
// has to go down to the siblings, such as the bar, and leave the panel's parents on.
TEST_F(DebugMenuTest, HidingKeepsASwipePanelInsideTheHudAndReachesEveryLoadedScene) {
  // The house's layout: the swipe panel is a canvas inside the HUD's canvas, beside the HUD's bars.
  eng::GameObject* hud = eng::CreateCanvas("HUD", 0);
  eng::GameObject* screen = eng::CreateCanvas("Screen", 0);
  screen->GetTransform()->SetParent(hud->GetTransform(), false);
  eng::GameObject* bar = eng::GameObject::Create("BottomBar");
  bar->GetTransform()->SetParent(screen->GetTransform(), false);
  eng::GameObject* swipe = eng::CreateCanvas("Swipe", 1);
  swipe->GetTransform()->SetParent(screen->GetTransform(), false);
  swipe->AddComponent<SceneObjectID>();
  // A canvas of a scene loaded over this one.
  eng::SceneManager& scenes = h.GetEngine().Scenes();
  scenes.RegisterScene(9, "Over", [](eng::Scene&) { eng::CreateCanvas("OverCanvas", 5); });
  ASSERT_NE(scenes.LoadSceneNow(9, eng::LoadSceneMode::Additive), nullptr);
  eng::GameObject* over = eng::GameObject::Find("OverCanvas");
  ASSERT_NE(over, nullptr);
  // Makes sure the second canvas really lives in another scene; otherwise the check below would
  // prove nothing about reaching all loaded scenes.
  ASSERT_NE(over->GetScene(), hud->GetScene());

  menu->ToggleUI();
  // Checked through the hierarchy, because an object can be switched on itself and still be
  // invisible under an inactive parent.
  EXPECT_TRUE(swipe->ActiveInHierarchy());
  EXPECT_FALSE(bar->ActiveInHierarchy());
  EXPECT_FALSE(popupCanvas->ActiveInHierarchy());
  EXPECT_FALSE(over->ActiveInHierarchy());

  // Called directly, without a touch, to test the restore apart from the finger count.
  menu->RestoreUI(nullptr);
  for (eng::GameObject* o : {hud, screen, bar, swipe, popupCanvas, over}) {
    EXPECT_TRUE(o->ActiveInHierarchy()) << o->GetName();
  }
}

TEST_F(DebugMenuTest, ResetFlagsTheResetAndEmptiesTheRegistries) {
  menu->Display();
  EXPECT_TRUE(menu->GetGameObject()->ActiveSelf());
  // Found by its path in the hierarchy, so renaming the clone or the button breaks this line.
  // Press must return true, which catches a button that cannot be pressed.
  ASSERT_TRUE(eng::GameObject::Find("DebugMenu(Clone)/ResetGame")->GetComponent<eng::Button>()->Press());
  // The default is 0, so a flag that was never written fails here.
  EXPECT_EQ(DataManager::GetInt("IsReset", 0), 1);
  EXPECT_EQ(actions->resetScenes, 1);
  EXPECT_FALSE(MyPopupUtility::PopupManager::IsInitialized());
  EXPECT_TRUE(MyPopupUtility::PopupManager::_popupTemplate.empty());
  EXPECT_FALSE(BaseScreenManager::initialized);
  // The menu outlives the reset, and closing only switches it off, so it can still be read
  // afterwards.
  menu->Close();
  EXPECT_FALSE(menu->GetGameObject()->ActiveSelf());
}

}  // namespace
