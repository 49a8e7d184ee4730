// Saved progress of elements and rooms: the keys, the defaults of absent keys, the flag readings, the cap
// of CurrentElementsMade, and the reads that must stay usable over corrupt saves.
#include <gtest/gtest.h>

#include "core/data/data_manager.h"
#include "house/data/home_element.h"
#include "house/data/progress_keys.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/game_object.h"
#include "tests/support/engine_harness.h"

using MyCurrency::IdleCurrency;

namespace {

// Checks how element and room progress is stored under DataManager keys and read back. Many cases
// write through an Element or RoomElement setter and read the raw key, or write the raw key and
// read through the record, so a renamed key or a changed reading fails on one side. The key store
// is the state these cases share, so SetUp resets the current Prefs before each one.
class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Prefs::SetCurrent(nullptr); }

  // Numbers the versions from 0, so the default of 3 gives valid indexes 0 to 2. The element link
  // of each version stays empty; a test that asks for IsVersionPurchased has to set it first, by
  // hand or with LinkRecords.
  static Element MakeElement(ElementID id, int maxLimit = 100, int versions = 3) {
    Element e;
    e.elementID = id;
    e.MaxLimit = maxLimit;
    e.versionDatas.resize(static_cast<std::size_t>(versions));
    for (int i = 0; i < versions; ++i) e.versionDatas[static_cast<std::size_t>(i)].index = i;
    return e;
  }
};

TEST_F(ProgressTest, KeysAreBuiltFromTheExactValueNames) {
  struct Case {
    std::string key, expected;
  };
  // The expected texts are written out instead of being built with ToName, so a renamed enumerator
  // fails here before it cuts existing saves off from their values. The patterns are not uniform:
  // VersionOwned puts the element name first, and TotalClickedOnElement has no underscore before
  // it.
  const Case cases[] = {
      {HouseKeys::ElementsMade(ElementID::BedRoom_Wall), "BedRoom_Wall_SavedData"},
      {HouseKeys::VersionSelected(ElementID::Bathroom_WALL), "versionSelected_Bathroom_WALL"},
      {HouseKeys::Version(ElementID::Study_Room_BOOK_SELVES), "version_Study_Room_BOOK_SELVES"},
      {HouseKeys::VersionOwned(ElementID::Exterior_Garden, 2), "Exterior_Garden_version_2"},
      {HouseKeys::UnitsBoostCostAdded(ElementID::Kitchen_PLATFORM),
       "CurrentUnitsBoostCostAdded_Kitchen_PLATFORM"},
      {HouseKeys::RoomUnlocked(HomeID::Home_1, RoomID::Exterior), "IsRoomUnlocked_Home_1_Exterior"},
      {HouseKeys::RoomUnlocked(HomeID::Home_1, RoomID::BathRoom), "IsRoomUnlocked_Home_1_BathRoom"},
      {HouseKeys::UnitsBoostMultiplier(ElementID::DiningRoom_PAINT), "UnitsBoostMultiplier_DiningRoom_PAINT"},
      {HouseKeys::IsActivated(ElementID::LivingRoom_WALL), "IsActivated_LivingRoom_WALL"},
      {HouseKeys::TotalClickedOnElement(ElementID::Bathroom_WORDROBE),
       "totalClickedOnElementBathroom_WORDROBE"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.key, c.expected);
}

TEST_F(ProgressTest, IdentifierValuesAndNamesRoundTrip) {
  // Anchors spread over the enumeration catch a shift in the numbers. The AllElementIDs loop below
  // would miss such a shift, because it compares names and identifiers but no numeric values.
  const std::pair<ElementID, int> anchors[] = {
      {ElementID::BedRoom_Wall, 1},     {ElementID::Bathroom_WALL, 9},   {ElementID::Study_Room_WALL, 18},
      {ElementID::LivingRoom_WALL, 25}, {ElementID::Kitchen_WALL, 31},   {ElementID::DiningRoom_WALL, 38},
      {ElementID::Exterior_Wall, 44},   {ElementID::Exterior_Garden, 50}};
  for (auto [id, value] : anchors) EXPECT_EQ(static_cast<int>(id), value) << ToName(id);
  for (ElementID id : AllElementIDs()) EXPECT_EQ(ElementIDFromName(ToName(id)), id);
  EXPECT_EQ(static_cast<int>(RoomID::Exterior), 6);
  EXPECT_EQ(ToName(ElementType::Shower_Cubical), "Shower_Cubical");
  EXPECT_EQ(static_cast<int>(ElementType::Exterior), 16);
  // Lookups are exact: the case of a saved key matters.
  EXPECT_FALSE(ElementIDFromName("bedroom_wall"));
  // A value outside the enumeration still names a key of its own.
  EXPECT_EQ(ToName(static_cast<ElementID>(77)), "77");
}

TEST_F(ProgressTest, AbsentKeysReadAsDefaults) {
  const Element e = MakeElement(ElementID::BedRoom_Bed);
  EXPECT_EQ(e.CurrentElementsMade(), 0);
  EXPECT_EQ(e.version(), 0);
  EXPECT_FALSE(e.versionSelected());
  EXPECT_TRUE(e.CurrentUnitsBoostCostAdded().Equals(IdleCurrency::Zero));
  EXPECT_EQ(e.UnitsBoostMultiplier(), 1.0f);
  EXPECT_FALSE(e.IsActivated());
  EXPECT_EQ(e.totalClickedOnElement(), 0);
  // A version finds its owned flag through its element link, which MakeElement leaves empty. The
  // links point at the copy that holds these versions, so the reads below test an absent key and
  // not a missing link.
  Element linked = e;
  for (auto& v : linked.versionDatas) v.element = &linked;
  for (const auto& v : linked.versionDatas) EXPECT_FALSE(v.IsVersionPurchased());
}

TEST_F(ProgressTest, UnitsWrittenThroughCurrentElementsMadeAreCappedButSaveElementIsNot) {
  const Element e = MakeElement(ElementID::BedRoom_Wall, 100);
  // The setter clamps 120 to MaxLimit, so 100 is stored. SaveElement then writes 120 as it is,
  // which means a reader can meet a count above the limit and IsComplete has to hold there too,
  // not just at exactly 100.
  e.SetCurrentElementsMade(120);
  EXPECT_EQ(DataManager::GetInt("BedRoom_Wall_SavedData", -1), 100);
  e.SaveElement(120);
  EXPECT_EQ(e.GetElement(), 120);
  EXPECT_TRUE(e.IsComplete());
}

TEST_F(ProgressTest, FlagsReadAsTheirKeysDefine) {
  const Element e = MakeElement(ElementID::Kitchen_WALL);
  // Written straight to the key, because 2 separates the two flag readings: versionSelected
  // compares with 1, while the room flag further down accepts anything but 0.
  DataManager::SetInt("versionSelected_Kitchen_WALL", 2);
  EXPECT_FALSE(e.versionSelected()) << "only 1 means chosen";
  e.SetVersionSelected(1);
  EXPECT_TRUE(e.versionSelected());

  // The home is left at its default, which is why the flag is expected under the Home_1 key.
  RoomElement room;
  room.roomID = RoomID::Kitchen;
  room.KeysRequiredToUnlock = 5;
  EXPECT_FALSE(room.CheckForRoomUnlock());
  DataManager::SetInt("IsRoomUnlocked_Home_1_Kitchen", 2);
  EXPECT_TRUE(room.IsRoomUnlocked()) << "any non-zero value means unlocked";
  EXPECT_TRUE(room.CheckForRoomUnlock());

  // IsRoomUnlocked reports the stored flag alone, while CheckForRoomUnlock also accepts a cost of
  // 0. For a free room the two therefore disagree until a flag is stored.
  RoomElement open;
  open.roomID = RoomID::BedRoom;
  open.KeysRequiredToUnlock = 0;
  EXPECT_FALSE(open.IsRoomUnlocked());
  EXPECT_TRUE(open.CheckForRoomUnlock()) << "a room that costs no keys is open whatever its flag";
}

TEST_F(ProgressTest, SetUnlockStoresTheFlagAndHidesTheMarker) {
  eng::test::EngineHarness harness;
  RoomElement room;
  room.roomID = RoomID::StudyRoom;
  room.KeysRequiredToUnlock = 6;
  eng::GameObject* marker = eng::GameObject::Create("marker");
  room.g_UnlockUI = marker;
  room.SetUnlock();
  EXPECT_EQ(DataManager::GetInt("IsRoomUnlocked_Home_1_StudyRoom", 0), 1);
  EXPECT_FALSE(marker->ActiveSelf());

  // With no marker assigned, SetUnlock must skip the hiding and still store the flag.
  RoomElement noMarker;
  noMarker.roomID = RoomID::LivingRoom;
  noMarker.SetUnlock();
  EXPECT_TRUE(noMarker.IsRoomUnlocked());
}

TEST_F(ProgressTest, CostIncreaseRoundTripsAndACorruptTextReadsAsZeroOnceLoggedAndKept) {
  const Element e = MakeElement(ElementID::Bathroom_BASIN);
  e.SetCurrentUnitsBoostCostAdded(IdleCurrency(0.55, 3));
  EXPECT_TRUE(e.CurrentUnitsBoostCostAdded().Equals(IdleCurrency(0.55, 3)));

  // The texts break in different ways: no number at all, a good number followed by a bad second
  // part, and a nan, which standard C and C++ number parsing accepts as a value and so needs its
  // own rejection.
  for (const char* corrupt : {"garbage", "0.5-x", "nan-3"}) {
    DataManager::SetString("CurrentUnitsBoostCostAdded_Bathroom_BASIN", corrupt);
    // A fresh capture in each turn lets the count show two things: the second read of the same
    // text adds no message, and a new corrupt text under the same key is reported again.
    eng::LogCapture cap;
    EXPECT_TRUE(e.CurrentUnitsBoostCostAdded().Equals(IdleCurrency::Zero)) << corrupt;
    EXPECT_TRUE(e.CurrentUnitsBoostCostAdded().Equals(IdleCurrency::Zero)) << corrupt;
    EXPECT_EQ(cap.Count("CurrentUnitsBoostCostAdded_Bathroom_BASIN"), 1) << corrupt;
    // Reading zero must not write zero back, so the damaged text is still in the store afterwards.
    EXPECT_EQ(DataManager::GetString("CurrentUnitsBoostCostAdded_Bathroom_BASIN"), corrupt);
  }
}

TEST_F(ProgressTest, ASavedVersionOutsideTheCatalogueShowsVersionZeroAndKeepsTheKey) {
  Element e = MakeElement(ElementID::LivingRoom_FURNITURE, 100, 3);
  e.SetVersion(2);
  EXPECT_EQ(e.ChosenVersionIndex(), 2);
  EXPECT_EQ(e.DisplayedVersion(), &e.versionDatas[2]);
  // With three versions, 3 is the first index past the end and -1 the first below the start; 1000
  // is far outside.
  for (int bad : {3, -1, 1000}) {
    e.SetVersion(bad);
    eng::LogCapture cap;
    EXPECT_EQ(e.ChosenVersionIndex(), 0) << bad;
    EXPECT_EQ(e.DisplayedVersion(), &e.versionDatas[0]);
    EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, "LivingRoom_FURNITURE"));
    // version() returns the raw saved number, while ChosenVersionIndex and DisplayedVersion check
    // it against the catalogue. Code that indexes versionDatas needs the checked value.
    EXPECT_EQ(e.version(), bad) << "the stored choice is kept";
  }
  // 2 is a valid index here, so hasVersion alone brings the display back to version 0.
  e.hasVersion = false;
  e.SetVersion(2);
  EXPECT_EQ(e.DisplayedVersion(), &e.versionDatas[0]) << "an element without versions shows version 0";
  // With an empty catalogue there is no version 0 to fall back on, so callers have to expect null.
  EXPECT_EQ(MakeElement(ElementID::Bathroom_PAINT, 10, 0).DisplayedVersion(), nullptr);
}

TEST_F(ProgressTest, CopiesStartUnlinkedAndLinkRecordsRelinksThem) {
  HomeElement home;
  home.Rooms.resize(2);
  // The vectors are filled before LinkRecords runs, because the links hold addresses of records
  // inside them and later growth could move those records.
  home.Rooms[1].Elements.push_back(MakeElement(ElementID::Exterior_Pool));
  home.LinkRecords();
  Element& pool = home.Rooms[1].Elements[0];
  EXPECT_EQ(pool.roomElement.Get(), &home.Rooms[1]);
  EXPECT_EQ(home.Rooms[1].Index, 1);
  EXPECT_EQ(pool.versionDatas[2].element.Get(), &pool);

  // Copying empties the back links instead of carrying them over, since they would otherwise point
  // into the records of the source home.
  HomeElement copy = home;
  EXPECT_FALSE(copy.Rooms[1].Elements[0].roomElement);
  EXPECT_FALSE(copy.Rooms[1].Elements[0].versionDatas[0].element);
  {
    eng::LogCapture cap;
    // Without its element a version cannot name its key, so it reads as not purchased and logs an
    // error instead of failing.
    EXPECT_FALSE(copy.Rooms[1].Elements[0].versionDatas[0].IsVersionPurchased());
    EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, "not linked"));
  }
  copy.LinkRecords();
  EXPECT_EQ(copy.FindElement(ElementID::Exterior_Pool)->roomElement.Get(), &copy.Rooms[1]);
  // The key is made of the element name and the version index, not of the record's address.
  // Writing through the copy is therefore visible through the first home as well.
  copy.FindElement(ElementID::Exterior_Pool)->versionDatas[1].SetVersionPurchased(1);
  EXPECT_EQ(DataManager::GetInt("Exterior_Pool_version_1", 0), 1);
  EXPECT_TRUE(pool.versionDatas[1].IsVersionPurchased()) << "progress is shared by every copy";
}

TEST_F(ProgressTest, ClearProgressStoresTwoUnitsOfTheDebugElement) {
  HomeElement home;
  // The home has no rooms, so ClearProgress must work from the identifier alone, without looking
  // up an element record.
  home.elementIDForDebug = ElementID::Kitchen_CURTAINS;
  home.ClearProgress();
  EXPECT_EQ(DataManager::GetInt("Kitchen_CURTAINS_SavedData", 0), 2);
}

}  // namespace
