// The home-values record: built from a home, written and read as JSON, applied to a home.
#include <gtest/gtest.h>

#include <limits>

#include "house/data/home_element.h"
#include "house/data/home_value_update_rc.h"
#include "platform/log/log.h"

namespace {

// Checks how a record of plain values is made from a home, turned into JSON and back, and written
// over a home's elements. MakeElement and SmallHome give each test its own home to change, Entry
// supplies replacement values, and ExpectAuthored tells whether an element was left alone. The
// later tests go through input that does not fit: missing rooms and elements, bad values, left-out
// fields and text that cannot be read.
Element MakeElement(ElementID id, std::string title, float cost) {
  Element e;
  e.elementID = id;
  e.title = std::move(title);
  e.DefaultUnitsCost = cost;
  e.UnitBoostPerSecond = 2.0f;
  e.DefaultUnitsCostMultiplier = 0.1f;
  e.MaxLimit = 50;
  e.KeysAwarded = 1;
  return e;
}

// Bedroom (wall, floor) and bathroom (wall).
HomeElement SmallHome() {
  HomeElement home;
  RoomElement bed;
  bed.roomID = RoomID::BedRoom;
  bed.title = "Bedroom";
  bed.Elements = {MakeElement(ElementID::BedRoom_Wall, "Walls", 10.0f),
                  MakeElement(ElementID::BedRoom_Flooring, "Floor", 20.0f)};
  RoomElement bath;
  bath.roomID = RoomID::BathRoom;
  bath.title = "Bathroom";
  bath.KeysRequiredToUnlock = 3;
  bath.Elements = {MakeElement(ElementID::Bathroom_WALL, "Tiles", 30.0f)};
  // Tests reach the rooms by index: 0 is the bedroom with wall and floor, 1 the bathroom.
  home.Rooms = {bed, bath};
  return home;
}

// Each number differs from the one MakeElement sets, for instance a limit of 80 against 50, so a
// field that was not copied shows up.
HomeValueUpdateRC::ElementRC Entry(ElementID id, std::string name) {
  HomeValueUpdateRC::ElementRC e;
  e.elementID = static_cast<int>(id);
  e.displayName = std::move(name);
  e.defaultUnitsCost = 7.5f;
  e.unitBoostPerSecond = 0.25f;
  e.maxLimit = 80;
  e.keysAwarded = 4;
  e.defaultUnitsCostMultiplier = 0.3f;
  return e;
}

// Compares the six values a record entry can change, floats exactly, because an untouched value
// must be the same and not just close.
void ExpectAuthored(const Element& e, const Element& authored) {
  EXPECT_EQ(e.title, authored.title);
  EXPECT_EQ(e.MaxLimit, authored.MaxLimit);
  EXPECT_EQ(e.KeysAwarded, authored.KeysAwarded);
  EXPECT_EQ(e.DefaultUnitsCost, authored.DefaultUnitsCost);
  EXPECT_EQ(e.UnitBoostPerSecond, authored.UnitBoostPerSecond);
  EXPECT_EQ(e.DefaultUnitsCostMultiplier, authored.DefaultUnitsCostMultiplier);
}

TEST(HomeValuesTest, RecordTextHasTheFieldsInOrderWithIdentifiersAsIntegers) {
  HomeElement home;
  RoomElement room;
  room.roomID = RoomID::Exterior;
  room.title = "Outside";
  room.Elements = {MakeElement(ElementID::Exterior_Garden, "Garden", 0.1f)};
  home.Rooms = {room};
  // The whole text is fixed, numbers included: the float 0.1 is written as 0.1 without trailing
  // digits and 2.0 as 2. The home id 1 and the 0 keys are defaults, as the test sets neither.
  EXPECT_EQ(
      HomeValueUpdateRC(home).ToJson(),
      R"({"homeID":1,"roomList":[{"roomID":6,"name":"Outside","keysRequiredToUnlock":0,"elementList":[)"
      R"({"elementID":50,"displayName":"Garden","defaultUnitsCost":0.1,"unitBoostPerSecond":2,"maxLimit":50,)"
      R"("keysAwarded":1,"defaultUnitsCostMultiplier":0.1}]}]})");
}

TEST(HomeValuesTest, ARecordReadBackAndAppliedChangesNothing) {
  const HomeElement home = SmallHome();
  std::optional<HomeValueUpdateRC> record = HomeValueUpdateRC::FromJson(HomeValueUpdateRC(home).ToJson());
  ASSERT_TRUE(record);
  HomeElement target = SmallHome();
  HomeValueUpdateRC::UpdateValues(target, *record);
  // Both homes are compared through their record text, which covers the fields the record carries.
  EXPECT_EQ(HomeValueUpdateRC(target).ToJson(), HomeValueUpdateRC(home).ToJson());
}

TEST(HomeValuesTest, UpdateValuesAppliesEveryElementFieldAndTheRoomKeysButNotTheRoomName) {
  HomeElement target = SmallHome();
  HomeValueUpdateRC record;
  record.homeID = 99;  // not compared with the target
  HomeValueUpdateRC::RoomElementRC bath;
  bath.roomID = static_cast<int>(RoomID::BathRoom);
  bath.name = "Renamed";
  bath.keysRequiredToUnlock = 9;
  // Two entries for one wall: Marble comes first and is the one applied.
  bath.elementList = {Entry(ElementID::Bathroom_WALL, "Marble"), Entry(ElementID::Bathroom_WALL, "Second")};
  HomeValueUpdateRC::RoomElementRC bed;
  bed.roomID = static_cast<int>(RoomID::BedRoom);
  bed.keysRequiredToUnlock = 0;
  // Listed in the reverse of the target's order, so a match by position instead of by id would
  // swap the titles. The kitchen wall has no element in this room and is ignored.
  bed.elementList = {Entry(ElementID::BedRoom_Flooring, "Parquet"), Entry(ElementID::BedRoom_Wall, "Plaster"),
                     Entry(ElementID::Kitchen_WALL, "Not here")};
  HomeValueUpdateRC::RoomElementRC extra;
  extra.roomID = static_cast<int>(RoomID::Kitchen);
  HomeValueUpdateRC::RoomElementRC duplicate = bath;
  duplicate.keysRequiredToUnlock = 100;
  record.roomList = {bath, extra, bed, duplicate};

  eng::LogCapture cap;
  HomeValueUpdateRC::UpdateValues(target, record);
  const RoomElement& bathRoom = target.Rooms[1];
  EXPECT_EQ(bathRoom.KeysRequiredToUnlock, 9) << "the first entry of a room wins";
  EXPECT_EQ(bathRoom.title, "Bathroom");
  const Element& tiles = bathRoom.Elements[0];
  EXPECT_EQ(tiles.title, "Marble");
  EXPECT_EQ(tiles.KeysAwarded, 4);
  EXPECT_EQ(tiles.MaxLimit, 80);
  EXPECT_EQ(tiles.DefaultUnitsCost, 7.5f);
  EXPECT_EQ(tiles.UnitBoostPerSecond, 0.25f);
  EXPECT_EQ(tiles.DefaultUnitsCostMultiplier, 0.3f);
  EXPECT_EQ(target.Rooms[0].Elements[0].title, "Plaster");
  EXPECT_EQ(target.Rooms[0].Elements[1].title, "Parquet");
  EXPECT_TRUE(cap.Contains(eng::LogLevel::Info, "Home data updated from RV values"));
  // Surplus record entries are passed over without this message; it is for things in the home that
  // the record lacks.
  EXPECT_FALSE(cap.Contains("not found"));
}

TEST(HomeValuesTest, MissingRoomsAndElementsAreLoggedAndKeepTheirValues) {
  const HomeElement authored = SmallHome();
  HomeElement target = SmallHome();
  HomeValueUpdateRC record;
  HomeValueUpdateRC::RoomElementRC bed;
  bed.roomID = static_cast<int>(RoomID::BedRoom);
  bed.keysRequiredToUnlock = 2;
  bed.elementList = {Entry(ElementID::BedRoom_Flooring, "Parquet")};
  record.roomList = {bed};

  eng::LogCapture cap;
  HomeValueUpdateRC::UpdateValues(target, record);
  EXPECT_EQ(cap.Count("Room not found in RC JSON, ID : BathRoom"), 1);
  EXPECT_EQ(cap.Count("element not found in RC JSON, ID : BedRoom_Wall"), 1);
  EXPECT_EQ(target.Rooms[1].KeysRequiredToUnlock, 3);
  ExpectAuthored(target.Rooms[1].Elements[0], authored.Rooms[1].Elements[0]);
  ExpectAuthored(target.Rooms[0].Elements[0], authored.Rooms[0].Elements[0]);
  EXPECT_EQ(target.Rooms[0].Elements[1].title, "Parquet");
  // The room's own key count is applied even though one of its elements had no entry.
  EXPECT_EQ(target.Rooms[0].KeysRequiredToUnlock, 2);
}

TEST(HomeValuesTest, EntriesThatWouldBreakTheElementAreSkippedWithALogLine) {
  struct Case {
    const char* what;
    // Lambdas without captures convert to this plain function pointer, which lets the table hold
    // them.
    void (*breakIt)(HomeValueUpdateRC::ElementRC&);
  };
  const Case cases[] = {
      {"maxLimit", [](HomeValueUpdateRC::ElementRC& e) { e.maxLimit = 0; }},
      {"maxLimit", [](HomeValueUpdateRC::ElementRC& e) { e.maxLimit = -5; }},
      {"defaultUnitsCost", [](HomeValueUpdateRC::ElementRC& e) { e.defaultUnitsCost = -1.0f; }},
      {"defaultUnitsCost",
       [](HomeValueUpdateRC::ElementRC& e) { e.defaultUnitsCost = std::numeric_limits<float>::infinity(); }},
      {"unitBoostPerSecond",
       [](HomeValueUpdateRC::ElementRC& e) {
         // NaN compares false with every number, so a check for values below 0 would let it
         // through.
         e.unitBoostPerSecond = std::numeric_limits<float>::quiet_NaN();
       }},
      {"unitBoostPerSecond", [](HomeValueUpdateRC::ElementRC& e) { e.unitBoostPerSecond = -0.5f; }},
      {"defaultUnitsCostMultiplier",
       [](HomeValueUpdateRC::ElementRC& e) { e.defaultUnitsCostMultiplier = -2.0f; }},
      {"keysAwarded", [](HomeValueUpdateRC::ElementRC& e) { e.keysAwarded = -1; }},
      {"displayName", [](HomeValueUpdateRC::ElementRC& e) { e.displayName.clear(); }},
  };
  const HomeElement authored = SmallHome();
  for (const Case& c : cases) {
    HomeElement target = SmallHome();
    // Starting from the authored values leaves the bathroom unchanged, so the two replaced bedroom
    // entries are the sole difference.
    HomeValueUpdateRC record(authored);
    HomeValueUpdateRC::ElementRC& wall = record.roomList[0].elementList[0];
    // The entry is valid and new in each value before one is broken, so a partly applied entry
    // would show in ExpectAuthored.
    wall = Entry(ElementID::BedRoom_Wall, "Plaster");
    c.breakIt(wall);
    record.roomList[0].elementList[1] = Entry(ElementID::BedRoom_Flooring, "Parquet");

    eng::LogCapture cap;
    HomeValueUpdateRC::UpdateValues(target, record);
    EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, "BedRoom_Wall")) << c.what;
    EXPECT_TRUE(cap.Contains(c.what)) << c.what;
    ExpectAuthored(target.Rooms[0].Elements[0], authored.Rooms[0].Elements[0]);
    EXPECT_EQ(target.Rooms[0].Elements[1].title, "Parquet") << "the other entries still apply";
  }
}

TEST(HomeValuesTest, ATextThatLeavesFieldsOutNeverZeroesThem) {
  const HomeElement authored = SmallHome();
  HomeElement target = SmallHome();
  // The wall entry has no cost, the bathroom room no key count.
  const std::string text =
      R"({"homeID":1,"roomList":[{"roomID":0,"name":"x","keysRequiredToUnlock":0,"elementList":[)"
      R"({"elementID":1,"displayName":"Plaster","unitBoostPerSecond":1,"maxLimit":10,"keysAwarded":0,)"
      R"("defaultUnitsCostMultiplier":0.5}]},{"roomID":1,"elementList":[]}]})";
  eng::LogCapture cap;
  // Leaving fields out is no reading error: the call succeeds, and the gaps are dealt with one by
  // one.
  ASSERT_TRUE(HomeValueUpdateRC::UpdateValuesFromJson(target, text));
  // One missing cost drops the whole wall entry: the title stays Walls, not Plaster, and the limit
  // 50, not 10.
  ExpectAuthored(target.Rooms[0].Elements[0], authored.Rooms[0].Elements[0]);
  EXPECT_EQ(target.Rooms[1].KeysRequiredToUnlock, 3);
  EXPECT_TRUE(cap.Contains("defaultUnitsCost"));
}

TEST(HomeValuesTest, AnUnreadableRecordChangesNothingAndSaysWhy) {
  const HomeElement authored = SmallHome();
  // In turn: no text, an unclosed object, a word where a number belongs, and a fraction for a
  // whole-number field deep in the lists.
  for (const char* text :
       {"", "{", R"({"homeID":"one"})", R"({"roomList":[{"roomID":0,"elementList":[{"maxLimit":1.5}]}]})"}) {
    HomeElement target = SmallHome();
    eng::LogCapture cap;
    std::string error;
    EXPECT_FALSE(HomeValueUpdateRC::UpdateValuesFromJson(target, text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, "Home data not updated from RV values")) << text;
    // Unlike a skipped entry, a value of the wrong type deep in the lists leaves the whole home as
    // it was, not just its own element.
    EXPECT_EQ(HomeValueUpdateRC(target).ToJson(), HomeValueUpdateRC(authored).ToJson());
  }
}

}  // namespace
