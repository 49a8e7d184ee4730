// The house build, room selection, lookups and the end of the house scene.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/data_manager.h"
#include "platform/render/text_mesh.h"
#include "platform/time/clock.h"
#include "tests/core/game/house_fixture.h"
#include "ui/screens/base_screen_manager.h"

using house_test::HouseFixture;
using house_test::SmallHome;

namespace {

// The coordinator's customUpdate holds one subscription per running row, so its count shows
// whether rows of a room that is no longer shown were taken off again. A leftover row would raise
// the number.
int RowsOnTheFrameList(GameManager& gm) { return static_cast<int>(gm.customUpdate.Count()); }

// Follows the marker down to its key label by object names, giving nullptr when the marker, the
// path or the text component is absent. Callers assert on the result before reading it, and
// renaming an object on that path makes the lookup fail.
eng::TextMesh* MarkerKeys(const RoomElement& room) {
  eng::GameObject* marker = room.g_UnlockUI.Get();
  if (!marker) return nullptr;
  eng::Transform* keys = marker->GetTransform()->Find("Marker/BG/Keys");
  return keys ? keys->GetGameObject()->GetComponent<eng::TextMesh>() : nullptr;
}

}  // namespace

TEST_F(HouseFixture, AFirstStartEndsOnTheWholeHouseView) {
  // A non-zero room is stored before the load so that the 0 expected below proves a reset at start
  // and not just an untouched default.
  DataManager::SetInt("CurrentSelectedRoom", 1);
  LoadAndStart({SmallHome()});

  EXPECT_TRUE(gm->isGameInitialized);
  EXPECT_FALSE(GameManager::IsMiniGameActive);
  EXPECT_EQ(Data().CurrentSelectedRoom(), 0);
  EXPECT_FALSE(gm->IsInsideView());
  EXPECT_TRUE(Room(RoomID::Exterior).IsSelected);
  EXPECT_FALSE(Room(RoomID::BedRoom).IsSelected);
  // Only the outside's one row is refreshed every frame, and only its list is shown.
  EXPECT_EQ(RowsOnTheFrameList(*gm), 1);
  EXPECT_TRUE(Room(RoomID::Exterior).UIParent->ActiveSelf());
  EXPECT_FALSE(Room(RoomID::BedRoom).UIParent->ActiveSelf());
  EXPECT_TRUE(gm->g_UnlockUIParent->ActiveSelf());
  EXPECT_TRUE(gm->g_FloorPlan->ActiveSelf());

  // A locked room shows its marker with its key count; an open one has none showing.
  ASSERT_NE(MarkerKeys(Room(RoomID::BathRoom)), nullptr);
  EXPECT_TRUE(Room(RoomID::BathRoom).g_UnlockUI->ActiveSelf());
  // The text is the bathroom's KeysRequiredToUnlock from SmallHome, which is 5.
  EXPECT_EQ(MarkerKeys(Room(RoomID::BathRoom))->text, "5");
  EXPECT_EQ(MarkerKeys(Room(RoomID::BathRoom))->sortingOrder, 5);
  EXPECT_FALSE(Room(RoomID::BedRoom).g_UnlockUI->ActiveSelf());

  // Every element gets its row, its lookup and the 3D view the scene built for it.
  for (ElementID id : {ElementID::BedRoom_Wall, ElementID::BedRoom_Flooring, ElementID::Bathroom_WALL,
                       ElementID::Exterior_Wall}) {
    ASSERT_NE(gm->GetController(id), nullptr) << ToName(id);
    // Pointer equality matters here: the lookup and the row must share one record, or progress
    // written through one would not show in the other.
    EXPECT_EQ(gm->GetElement(id), gm->GetController(id)->data);
    EXPECT_NE(gm->GetController(id)->view3d.Get(), nullptr) << ToName(id);
  }
  // Two bedroom elements, one in the bathroom and one outside give 4.
  EXPECT_EQ(gm->viewManager->mappings.size(), 4u);
  // Only the outside's rules were tested; a room's rows are tested when it is shown.
  EXPECT_TRUE(Row(ElementID::Exterior_Wall).Unlocked);
  // The walls have no requirement at all, yet the flag is still false because their rules have not
  // been evaluated. Selecting the bedroom turns it true.
  EXPECT_FALSE(Row(ElementID::BedRoom_Wall).Unlocked);
  // No banner in the house: destroyed at start and again when the opening fade closes.
  EXPECT_EQ(ads->bannerDestroyed, 2);
}

TEST_F(HouseFixture, ARoomUnlockedEarlierShowsNoMarker) {
  // The key joins the home number and the room name, and it must be in the store before the start,
  // when the marker's visibility is settled.
  DataManager::SetInt("IsRoomUnlocked_Home_1_BathRoom", 1);
  LoadAndStart({SmallHome()});
  EXPECT_FALSE(Room(RoomID::BathRoom).g_UnlockUI->ActiveSelf());
}

TEST_F(HouseFixture, SelectingARoomLeavesExactlyThatRoomSelectedWithItsRowsRunning) {
  LoadAndStart({SmallHome()});
  int clicks = 0;
  // Subscribed after the start, so clicks raised while the house is being built are not counted.
  gm->onClicked += [&clicks](int) { ++clicks; };

  gm->GoBackToRoom();
  EXPECT_TRUE(Room(RoomID::BedRoom).IsSelected);
  EXPECT_FALSE(Room(RoomID::Exterior).IsSelected);
  EXPECT_FALSE(Room(RoomID::BathRoom).IsSelected);
  EXPECT_EQ(gm->currentSelectRoom, &Room(RoomID::BedRoom));
  // The bedroom's walls and floor make 2. If the outside's row had stayed subscribed the count
  // would be 3.
  EXPECT_EQ(RowsOnTheFrameList(*gm), 2);
  EXPECT_TRUE(Room(RoomID::BedRoom).UIParent->ActiveSelf());
  EXPECT_FALSE(Room(RoomID::Exterior).UIParent->ActiveSelf());
  EXPECT_TRUE(gm->IsInsideView());
  EXPECT_FALSE(gm->g_UnlockUIParent->ActiveSelf());
  EXPECT_EQ(Data().CurrentSelectedRoom(), 0);
  // The walls have no rule; the floor waits for the walls.
  EXPECT_TRUE(Row(ElementID::BedRoom_Wall).Unlocked);
  // The floor's requirement has maxUnit set, and none of the walls' 10 units has been made yet.
  EXPECT_FALSE(Row(ElementID::BedRoom_Flooring).Unlocked);
  // The tap's click and the selection's click.
  EXPECT_EQ(clicks, 2);

  // Showing the outside never becomes the saved room.
  gm->OnRoomSelect(Room(RoomID::Exterior));
  EXPECT_TRUE(Room(RoomID::Exterior).IsSelected);
  EXPECT_FALSE(Room(RoomID::BedRoom).IsSelected);
  EXPECT_EQ(RowsOnTheFrameList(*gm), 1);
  EXPECT_FALSE(gm->IsInsideView());
  EXPECT_EQ(Data().CurrentSelectedRoom(), 0);
}

TEST_F(HouseFixture, TheInteriorButtonOpensTheSavedRoomOrElseTheBedroom) {
  struct Case {
    int saved;
    RoomID opened;
  };
  // 1 is the bathroom (opened below); 3 names a room this home lacks; 6 is the outside.
  for (const Case c : {Case{1, RoomID::BathRoom}, Case{3, RoomID::BedRoom}, Case{6, RoomID::BedRoom}}) {
    SCOPED_TRACE(c.saved);
    DataManager::SetInt("IsRoomUnlocked_Home_1_BathRoom", 1);
    LoadAndStart({SmallHome()});
    // Set after the start, because the start puts the saved room back to 0 and would wipe an
    // earlier value.
    Data().SetCurrentSelectedRoom(c.saved);
    gm->GoBackToRoom();
    EXPECT_TRUE(Room(c.opened).IsSelected);
    // Ends this round's house so that the next load builds a new coordinator over a new home list.
    // The preferences stay, which is why the bathroom remains unlocked between rounds.
    harness.GetEngine().Scenes().UnloadAll();
  }
}

TEST_F(HouseFixture, ALockedRoomAsksForItsKeysAndOpensWhenPaid) {
  LoadAndStart({SmallHome()});
  // One key short of the price of 5: the refusal is logged and no question popup may appear.
  Data().SetCurrentKeys(4.0f);
  gm->SelectRoom(Room(RoomID::BathRoom));
  EXPECT_TRUE(log.Contains("Not Enough Keys"));
  EXPECT_EQ(Popup("room_unlock_using_key-key"), nullptr);
  EXPECT_FALSE(Room(RoomID::BathRoom).IsSelected);

  // Exactly the price is enough, and paying it leaves 5 - 5 = 0 keys.
  Data().SetCurrentKeys(5.0f);
  gm->SelectRoom(Room(RoomID::BathRoom));
  MyPopupUtility::MyPopUP* question = Popup("room_unlock_using_key-key");
  ASSERT_NE(question, nullptr);
  // The title in lower case with blanks for underscores.
  EXPECT_EQ(question->mesagText->GetText(), "Do you want to unlock bath room ?");
  ASSERT_EQ(question->popupButtonsData.size(), 2u);
  EXPECT_EQ(question->popupButtonsData[0].buttonText, "5");
  EXPECT_EQ(question->popupButtonsData[1].buttonText, "No");

  // Answers through the popup's own button handler, so payment, unlocking, analytics and selection
  // run as one chain from the first button.
  question->OnClicked(question->popupButtonsData[0]);
  EXPECT_EQ(Data().CurrentKeys(), 0.0f);
  EXPECT_TRUE(Room(RoomID::BathRoom).IsRoomUnlocked());
  // ElementsAre checks order and completeness: the key event comes first, and any further queued
  // event fails the test.
  EXPECT_THAT(EventNames(), testing::ElementsAre("room_unlocked_by_key", "room_unlocked"));
  EXPECT_EQ(LastParameter("room_unlocked"), "BathRoom");
  EXPECT_TRUE(Room(RoomID::BathRoom).IsSelected);
  EXPECT_EQ(Data().CurrentSelectedRoom(), 1);
}

TEST_F(HouseFixture, LookupsOverTheLiveHome) {
  LoadAndStart({SmallHome()});
  Row(ElementID::BedRoom_Wall).data->SetCurrentElementsMade(3);
  // 10 + 20 + 5 + 5 units, of which 3 are made.
  EXPECT_EQ(gm->GetHomeProgress(), std::make_pair(40, 3));

  gm->ExtraCostMultiplierCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.01f);
  // 5 of 10 is 0.5 along the curve, and the line from 0 to 0.01 gives 0.005 there.
  EXPECT_FLOAT_EQ(gm->GetExtraCostMultiplier(5, 10), 0.005f);
  // A limit below 1 reads as 1 instead of dividing by zero.
  EXPECT_FLOAT_EQ(gm->GetExtraCostMultiplier(0, 0), 0.0f);

  // SmallHome has no kitchen, so a missing element must come back as nullptr with its name in the
  // log, not as a crash.
  EXPECT_EQ(gm->GetElement(ElementID::Kitchen_WALL), nullptr);
  EXPECT_TRUE(log.Contains("Kitchen_WALL"));
  EXPECT_EQ(gm->GetController(ElementID::Kitchen_WALL), nullptr);
}

TEST_F(HouseFixture, WithTheTutorialUnfinishedTheListStaysHiddenAndNoWelcomeBackShows) {
  // An absence of 60 seconds would otherwise bring up the welcome back, so the zero count below is
  // down to the tutorial.
  DataManager::SetDate("OfflineTime", eng::Clock::Now().AddSeconds(-60.0));
  Load({SmallHome()});
  int deregistered = 0;
  int welcomes = 0;
  // Hooks go in between Load and Start because the coordinator consults them in its first frame.
  // This one overrides the finished tutorial the fixture sets up.
  gm->hooks.isTutorialFinished = [] { return false; };
  gm->hooks.deregisterHouseCameraDrag = [&deregistered] { ++deregistered; };
  gm->hooks.displayWelcomeBack = [&welcomes](eng::TimeSpan) { ++welcomes; };
  Start();
  EXPECT_FALSE(Room(RoomID::Exterior).UIParent->ActiveSelf());
  EXPECT_EQ(deregistered, 1);
  EXPECT_EQ(welcomes, 0);
}

TEST_F(HouseFixture, AStartAfterAnAbsenceOffersTheWelcomeBack) {
  DataManager::SetDate("OfflineTime", eng::Clock::Now().AddSeconds(-60.0));
  Load({SmallHome()});
  double away = 0.0;
  gm->hooks.displayWelcomeBack = [&away](eng::TimeSpan span) { away = span.TotalSeconds(); };
  Start();
  EXPECT_NEAR(away, 60.0, 1.0);
}

TEST_F(HouseFixture, TheEndOfTheSceneStampsTheTimeSavesAndLetsGoOfEverything) {
  LoadAndStart({SmallHome()});
  // Added in memory alone, so finding it in a freshly loaded GameData later proves that the
  // scene's end saved it.
  Data().earingMultiplyPowers.push_back({"ad", 30, 2});
  // Both mini-game handlers are subscribed by hand, since no mini-game is opened here. The counts
  // of 0 below show that the teardown removes them.
  ChoresGameHandlerEvents::OnSceneUnloaded += eng::Delegate<>(gm, &GameManager::OnMiniGameUnload);
  GameAbstractHandlerEvents::OnSceneLoaded += eng::Delegate<>(gm, &GameManager::OnWoodGameLoad);
  // Taken as a baseline because other listeners may exist; the coordinator's own one is what must
  // go.
  const std::size_t screenListeners = BaseScreenManager::onScreenActive.Count();

  // Moves the clock well away from the start, so a stamp left over from then would not match.
  harness.AdvanceClock(42.0);
  const eng::DateTime end = eng::Clock::Now();
  harness.GetEngine().Scenes().UnloadAll();

  // Dividing the ticks drops the fraction of a second before comparing. From the unload on, gm
  // points to a destroyed object, so the checks use static state and a new GameData.
  EXPECT_EQ(DataManager::GetDate("OfflineTime").Ticks() / eng::TimeSpan::TicksPerSecond,
            end.Ticks() / eng::TimeSpan::TicksPerSecond);
  EXPECT_EQ(BaseScreenManager::onScreenActive.Count(), screenListeners - 1);
  EXPECT_EQ(ChoresGameHandlerEvents::OnSceneUnloaded.Count(), 0u);
  EXPECT_EQ(GameAbstractHandlerEvents::OnSceneLoaded.Count(), 0u);
  EXPECT_FALSE(MyPopupUtility::PopupManager::IsInitialized());
  EXPECT_FALSE(ElementRowHost::IsSet());
  GameData saved;
  saved.Load();
  ASSERT_EQ(saved.earingMultiplyPowers.size(), 1u);
  EXPECT_EQ(saved.earingMultiplyPowers[0].timer, 30);
}

TEST_F(HouseFixture, TheAuthoredHomeIsBuiltWhenNoLoadingSceneFilledTheList) {
  LoadAndStart();
  EXPECT_EQ(gm->controllers.size(), 50u);
  EXPECT_TRUE(log.Contains("the live home list was empty"));
  EXPECT_TRUE(Room(RoomID::Exterior).IsSelected);
}

TEST_F(HouseFixture, ASavedVersionOutsideTheCatalogueShowsTheFirstAndKeepsItsKey) {
  HomeElement home = SmallHome();
  // A reference into the local home, so the changes must be made before LoadAndStart copies it.
  Element& walls = *home.FindElement(ElementID::BedRoom_Wall);
  walls.hasVersion = true;
  walls.versionDatas.resize(2);
  walls.versionDatas[0].sprite = eng::Sprite::Create("versions/first");
  walls.versionDatas[1].sprite = eng::Sprite::Create("versions/second");
  // With two versions the valid indexes are 0 and 1, so 9 is out of range and version 0 is shown
  // instead.
  DataManager::SetInt("version_BedRoom_Wall", 9);
  LoadAndStart({home});
  EXPECT_EQ(Row(ElementID::BedRoom_Wall).data->ElementTexture->name, "versions/first");
  EXPECT_TRUE(log.Contains("Saved version 9 of BedRoom_Wall"));
  // The default of -1 tells a kept 9 from a deleted key.
  EXPECT_EQ(DataManager::GetInt("version_BedRoom_Wall", -1), 9);
}
