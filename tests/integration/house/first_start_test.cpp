// A new player's first session on the authored home, every tap through the real pointer pipeline: the
// tutorial from the room tap to the third floor purchase, a second room opened with keys and a purchase
// in it, and the store and settings screens opened and closed from the HUD.
#include <gtest/gtest.h>

#include "house/data/home_definition.h"
#include "house/views/room_view.h"
#include "platform/render/camera.h"
#include "tests/core/game/house_fixture.h"
#include "tests/integration/house/house_driver.h"
#include "tests/support/ui/ui_driver.h"
#include "ui/settings/setting_screen.h"
#include "ui/store/store_screen.h"
#include "ui/tutorial/tutorial_manager.h"

using house_test::HouseFixture;
using Steps = TutorialManager::TutorialSteps;

namespace {

class FirstStart : public HouseFixture {
 protected:
  void SetUp() override {
    HouseFixture::SetUp();
    TutorialManager::SetIsTutorialFinished(false);
    std::optional<HomeElement> home = HomeDefinition::Load();
    ASSERT_TRUE(home);
    std::vector<HomeElement> homes;
    homes.push_back(std::move(*home));
    LoadAndStart(std::move(homes));
  }

  // A tap where the main camera sees a 3D object.
  void TapWorld(eng::Transform* target) {
    eng::Camera* camera = eng::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const glm::vec3 screen = camera->WorldToScreenPoint(target->GetPosition());
    eng::test::ClickAt(harness, glm::vec2(screen.x, screen.y));
  }

  // One tap on the row's add button, then its completion and key popups closed as a player would.
  void BuyOnce(ElementID id) {
    eng::GameObject* add = Row(id).scrollView->addButton->GetGameObject();
    ASSERT_TRUE(add->ActiveInHierarchy()) << ToName(id);
    house_test::ScrollIntoView(harness, add);
    eng::test::Click(harness, add);
    harness.RunSeconds(2.5);
    if (MyPopupUtility::MyPopUP* reward = Popup("general")) {
      ASSERT_FALSE(reward->myPopupButtons.empty());
      eng::test::Click(harness, reward->myPopupButtons.front()->GetGameObject());
      harness.RunSeconds(0.5);
    }
  }

  bool Shown(const char* path) {
    eng::GameObject* o = eng::test::FindUi(path);
    return o && o->ActiveInHierarchy();
  }
};

}  // namespace

TEST_F(FirstStart, TutorialThenASecondRoomThenTheStoreAndSettings) {
  // ---- the first step: only the room tap is offered
  EXPECT_EQ(TutorialManager::CurrentTutorialStep(), Steps::SELECT_ROOM_0);
  EXPECT_FALSE(Shown("HudCanvas/GameplayScreen/BottomBar"));
  EXPECT_FALSE(Shown("HudCanvas/GameplayScreen/Sidebar"));
  EXPECT_FALSE(Shown("HouseCanvas/ElementList"));

  RoomView* bedroom = Room(RoomID::BedRoom).roomView.Get();
  ASSERT_NE(bedroom, nullptr);
  TapWorld(bedroom->GetTransform()->Find("TapTarget"));
  harness.RunSeconds(1.0);
  ASSERT_TRUE(Room(RoomID::BedRoom).IsSelected);
  EXPECT_TRUE(gm->IsInsideView());
  EXPECT_EQ(TutorialManager::CurrentTutorialStep(), Steps::TAP_ON_WALL);

  // ---- the wall at the forced 100 a tap, then the floor three times
  gm->AddCoin(MyCurrency::IdleCurrency(1e9));
  for (int i = 0; i < 10 && TutorialManager::CurrentTutorialStep() == Steps::TAP_ON_WALL; ++i) {
    EXPECT_EQ(Data().CurrentMultiplier(), TutorialManager::kWallQuantity);
    BuyOnce(ElementID::BedRoom_Wall);
  }
  ASSERT_EQ(TutorialManager::CurrentTutorialStep(), Steps::TAP_ON_FLOOR);
  for (int i = 0; i < TutorialManager::kFloorPurchases && !TutorialManager::IsTutorialFinished(); ++i) {
    EXPECT_EQ(Data().CurrentMultiplier(), TutorialManager::kFloorQuantity);
    BuyOnce(ElementID::BedRoom_Flooring);
  }
  harness.RunSeconds(1.0);
  ASSERT_TRUE(TutorialManager::IsTutorialFinished());
  EXPECT_TRUE(Shown("HudCanvas/GameplayScreen/BottomBar"));
  EXPECT_TRUE(Shown("HudCanvas/GameplayScreen/Sidebar"));

  // ---- back outside, then a locked room opened with its keys
  ASSERT_TRUE(eng::test::Click(harness, "HudCanvas/GameplayScreen/BottomBar/InteriorExterior"));
  harness.RunSeconds(1.0);
  ASSERT_FALSE(gm->IsInsideView());
  RoomElement* locked = nullptr;
  for (RoomElement& room : GameValues::finalHomeElements.front().Rooms) {
    if (room.roomID != RoomID::Exterior && !room.CheckForRoomUnlock()) {
      locked = &room;
      break;
    }
  }
  ASSERT_NE(locked, nullptr);
  Data().SetCurrentKeys(static_cast<float>(locked->KeysRequiredToUnlock));
  eng::Transform* plate = locked->g_UnlockUI->GetTransform()->GetChild(0)->Find("BG");
  TapWorld(plate);
  harness.RunSeconds(0.5);
  MyPopupUtility::MyPopUP* question = Popup("room_unlock_using_key-key");
  ASSERT_NE(question, nullptr);
  ASSERT_FALSE(question->myPopupButtons.empty());
  eng::test::Click(harness, question->myPopupButtons.front()->GetGameObject());
  harness.RunSeconds(1.0);
  EXPECT_TRUE(locked->CheckForRoomUnlock());
  EXPECT_EQ(Data().CurrentKeys(), 0.0f);
  ASSERT_TRUE(locked->IsSelected);

  // The first row the room offers without conditions is bought (its catalogue version, when it has
  // versions, chosen as the main road does: the catalogue has its own tests).
  ElementViewBaseController* open = nullptr;
  for (Element& e : locked->Elements) {
    ElementViewBaseController* row = e.controller.Get();
    if (row && row->Unlocked) {
      open = row;
      break;
    }
  }
  ASSERT_NE(open, nullptr);
  if (open->data->hasVersion && !open->data->versionSelected()) open->data->SetVersionSelected(1);
  harness.RunFrames(1);
  const int made = open->data->CurrentElementsMade();
  BuyOnce(open->elementID);
  EXPECT_GT(open->data->CurrentElementsMade(), made);

  // ---- the store and the settings open behind the fade and close again
  ASSERT_TRUE(eng::test::Click(harness, "HudCanvas/GameplayScreen/BottomBar/Store"));
  harness.RunSeconds(1.0);
  StoreScreen* store = BaseScreenManager::GetScreen<StoreScreen>();
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(store->IsActive());
  eng::test::Click(harness, store->closeButton->GetGameObject());
  harness.RunSeconds(1.0);
  EXPECT_FALSE(store->IsActive());

  ASSERT_TRUE(eng::test::Click(harness, "HudCanvas/GameplayScreen/Sidebar/Settings"));
  harness.RunSeconds(1.0);
  SettingScreen* settings = BaseScreenManager::GetScreen<SettingScreen>();
  ASSERT_NE(settings, nullptr);
  ASSERT_TRUE(settings->IsActive());
  eng::test::Click(harness, settings->closeButton->GetGameObject());
  harness.RunSeconds(1.0);
  EXPECT_FALSE(settings->IsActive());
}
