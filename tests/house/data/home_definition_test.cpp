// The authored home: its shape, its reachability, and the shipped home-values text that must stay its dump.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "house/data/home_definition.h"
#include "house/data/home_value_update_rc.h"
#include "platform/assets/assets.h"
#include "platform/assets/data_files.h"
#include "platform/log/log.h"

namespace {

// Loads the shipped home once and checks it from several sides: its rooms and elements, its
// opening rules, whether it can be played to the end, and whether the values text matches it.
// Shipped holds the one copy these checks read, handed out as const. The last test works apart
// from that copy and feeds small JSON texts to HomeDefinition::Parse, to tell input that is
// refused from input that is logged and repaired.
const HomeElement& Shipped() {
  // A function-local static runs this lambda on the first call, so the expectations inside report
  // in whichever test asks for the home first.
  static const HomeElement home = [] {
    eng::LogCapture cap;
    std::optional<HomeElement> loaded = HomeDefinition::Load();
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(cap.Entries().empty()) << "loading the shipped home logs nothing";
    // A failed load yields an empty home, so later tests fail on their counts instead of reading
    // an empty optional.
    return loaded ? std::move(*loaded) : HomeElement{};
  }();
  return home;
}

// The room an element's name places it in.
RoomID RoomOfName(ElementID id) {
  const std::string name = ToName(id);
  // The prefixes are spelled unlike the RoomID names in places, such as Bathroom_ for BathRoom and
  // Study_Room_ for StudyRoom, so the pairs are written out.
  const std::pair<const char*, RoomID> prefixes[] = {
      {"BedRoom_", RoomID::BedRoom},      {"Bathroom_", RoomID::BathRoom},
      {"Study_Room_", RoomID::StudyRoom}, {"LivingRoom_", RoomID::LivingRoom},
      {"Kitchen_", RoomID::Kitchen},      {"DiningRoom_", RoomID::DiningRoom},
      {"Exterior_", RoomID::Exterior}};
  for (auto [prefix, room] : prefixes) {
    if (name.rfind(prefix, 0) == 0) return room;
  }
  ADD_FAILURE() << name;
  return RoomID::Exterior;
}

TEST(HomeDefinitionTest, TheShippedHomeHasSevenRoomsAndEveryElementOnceInItsRoom) {
  const HomeElement& home = Shipped();
  EXPECT_TRUE(HomeDefinition::Check(home).empty());
  ASSERT_EQ(home.Rooms.size(), 7u);
  std::map<ElementID, RoomID> seen;
  for (const RoomElement& room : home.Rooms) {
    EXPECT_FALSE(room.title.empty());
    EXPECT_TRUE(room.roomImage) << ToName(room.roomID);
    for (const Element& e : room.Elements) {
      // emplace reports false for an id already present, so an element listed twice is caught
      // here, and the count after the loops then shows that none is left out.
      EXPECT_TRUE(seen.emplace(e.elementID, room.roomID).second) << ToName(e.elementID);
      EXPECT_EQ(room.roomID, RoomOfName(e.elementID)) << ToName(e.elementID);
      EXPECT_FALSE(e.title.empty());
      EXPECT_GT(e.DefaultUnitsCost, 0.0f);
      EXPECT_GT(e.UnitBoostPerSecond, 0.0f);
      EXPECT_GT(e.DefaultUnitsCostMultiplier, 0.0f);
      // Versions: three for a catalogue element (free, diamonds, advertisement), each with an icon.
      ASSERT_EQ(e.versionDatas.size(), e.hasVersion ? 3u : 1u) << ToName(e.elementID);
      for (const Element::VersionData& v : e.versionDatas) {
        EXPECT_TRUE(v.sprite) << ToName(e.elementID);
        EXPECT_EQ(v.element.Get(), &e) << "loaded definitions come linked";
        // Holds both ways: a diamond version needs a price above 0, and a version of another kind
        // must not carry one.
        EXPECT_EQ(v.unlockType == UnlockType::Diamonds, v.diamondsValue > 0) << ToName(e.elementID);
      }
    }
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kElementIDCount));
  EXPECT_EQ(home.Rooms.front().roomID, RoomID::BedRoom);
}

TEST(HomeDefinitionTest, OnlyTheFirstRoomAndTheExteriorAreOpenWithoutKeys) {
  const HomeElement& home = Shipped();
  for (const RoomElement& room : home.Rooms) {
    const bool free = room.roomID == RoomID::BedRoom || room.roomID == RoomID::Exterior;
    EXPECT_EQ(room.KeysRequiredToUnlock <= 0, free) << ToName(room.roomID);
  }
  // The tutorial teaches the wall, open from the start, then the floor, which opens with the finished wall
  // and takes three purchases of 10. Neither asks for a catalogue choice first.
  const Element* wall = home.FindElement(ElementID::BedRoom_Wall);
  const Element* floor = home.FindElement(ElementID::BedRoom_Flooring);
  ASSERT_TRUE(wall && floor);
  EXPECT_TRUE(wall->Requirements.empty());
  ASSERT_EQ(floor->Requirements.size(), 1u);
  EXPECT_EQ(floor->Requirements[0].elementID, ElementID::BedRoom_Wall);
  EXPECT_TRUE(floor->Requirements[0].maxUnit);
  // With 20 units two purchases of 10 would finish the floor and leave nothing for the third; 21
  // is the least that needs three.
  EXPECT_GT(floor->MaxLimit, 20);
  EXPECT_FALSE(wall->hasVersion);
  EXPECT_FALSE(floor->hasVersion);
}

// Plays the house with unlimited cash: opens the cheapest room the keys allow, completes every element
// whose rules hold, and goes on until nothing changes. Every element must end complete.
TEST(HomeDefinitionTest, EveryRoomAndElementIsReachableWithTheKeysTheHouseAwards) {
  const HomeElement& home = Shipped();
  std::set<RoomID> open;
  std::set<ElementID> complete;
  int keys = 0;
  auto rulesHold = [&](const RoomElement& room, const Element& e) {
    for (const ElementUnlockRequirement& rule : e.Requirements) {
      // The element itself is skipped, since waiting for its own completion would keep it closed
      // for good.
      if (rule.allMax) {
        for (const Element& other : room.Elements) {
          if (other.elementID != e.elementID && !complete.count(other.elementID)) return false;
        }
      } else {
        const Element* target = home.FindElement(rule.elementID);
        const int needed = rule.maxUnit && target ? target->MaxLimit : rule.RequiredUnits;
        // Elements are played all or nothing here: with a limit of 50 and a rule of 20 units, an
        // unfinished target counts 0 and fails, a finished one counts 50 and passes. A target the
        // home lacks fails the rule.
        if (!target || (complete.count(rule.elementID) ? target->MaxLimit : 0) < needed) return false;
      }
    }
    return true;
  };
  // Each repeat follows a pass that completed an element or opened a room, and neither set
  // shrinks, so the loop ends.
  for (bool changed = true; changed;) {
    changed = false;
    for (const RoomElement& room : home.Rooms) {
      if (room.KeysRequiredToUnlock <= 0) open.insert(room.roomID);
    }
    for (const RoomElement& room : home.Rooms) {
      if (!open.count(room.roomID)) continue;
      for (const Element& e : room.Elements) {
        if (!complete.count(e.elementID) && rulesHold(room, e)) {
          complete.insert(e.elementID);
          keys += e.KeysAwarded;
          changed = true;
        }
      }
    }
    // Looking at the cheapest closed room is enough: if its price is beyond the keys, so are the
    // prices of the others. Equal prices go to the first in the list.
    const RoomElement* cheapest = nullptr;
    for (const RoomElement& room : home.Rooms) {
      if (!open.count(room.roomID) &&
          (!cheapest || room.KeysRequiredToUnlock < cheapest->KeysRequiredToUnlock)) {
        cheapest = &room;
      }
    }
    if (cheapest && cheapest->KeysRequiredToUnlock <= keys) {
      // Keys are spent, not just compared: 5 keys and a price of 3 leave 2 for the next room.
      keys -= cheapest->KeysRequiredToUnlock;
      open.insert(cheapest->roomID);
      changed = true;
    }
  }
  EXPECT_EQ(open.size(), 7u);
  EXPECT_EQ(complete.size(), static_cast<std::size_t>(kElementIDCount));
}

TEST(HomeDefinitionTest, TheShippedHomeValuesTextIsTheDumpOfTheDefinition) {
  const std::optional<std::string> shipped = eng::Assets::LoadText(HomeDefinition::kHomeValuesAssetName);
  ASSERT_TRUE(shipped) << "assets/game_values_home_1.json";
  // The texts are compared character by character, so spacing, field order and number format count
  // as well as the values.
  EXPECT_EQ(*shipped, HomeValueUpdateRC(Shipped()).ToJson())
      << "regenerate it with tools/dump_home_values after changing assets/home/home_1.json";

  // The authoring dump writes the same text as home.json in the data folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("dw_home_dump_" + std::to_string(::getpid()));
  ASSERT_TRUE(Shipped().DumpJson(folder));
  EXPECT_EQ(eng::DataFiles::ReadText(folder / "home.json"), shipped);
  std::filesystem::remove_all(folder);
}

TEST(HomeDefinitionTest, UnknownNamesAreRefusedAndBrokenExpectationsLoggedAndMended) {
  std::string error;
  EXPECT_FALSE(HomeDefinition::Parse(R"({"Rooms":[{"roomID":"Attic"}]})", &error));
  EXPECT_NE(error.find("Rooms[0].roomID"), std::string::npos) << error;
  EXPECT_FALSE(HomeDefinition::Parse(
      R"({"Rooms":[{"roomID":"Exterior","Elements":[{"elementID":"Exterior_Pool","elementType":"Pool"}]}]})",
      &error));
  EXPECT_NE(error.find("elementType"), std::string::npos) << error;
  EXPECT_FALSE(HomeDefinition::Parse("[1,2]", &error));

  eng::LogCapture cap;
  // The first bed has a limit of 0 and no versions; the second repeats the id, numbers its first
  // version 1 and depends on a kitchen wall that this home does not contain.
  std::optional<HomeElement> home = HomeDefinition::Parse(R"({"Rooms":[
      {"roomID":"BedRoom","Elements":[
        {"elementID":"BedRoom_Bed","elementType":"Bed","MaxLimit":0},
        {"elementID":"BedRoom_Bed","elementType":"Bed","MaxLimit":5,"versionDatas":[{"index":1}],
         "Requirements":[{"elementID":"Kitchen_WALL"},{"allMax":true}]}]}]})");
  ASSERT_TRUE(home);
  EXPECT_TRUE(cap.Contains("BedRoom_Bed appears twice"));
  EXPECT_TRUE(cap.Contains("MaxLimit below 1"));
  EXPECT_TRUE(cap.Contains("has no version"));
  EXPECT_TRUE(cap.Contains("version 0 has index 1"));
  EXPECT_TRUE(cap.Contains("requires Kitchen_WALL"));
  EXPECT_TRUE(cap.Contains("0 Exterior rooms"));
  const Element& first = home->Rooms[0].Elements[0];
  EXPECT_EQ(first.MaxLimit, 1);
  ASSERT_EQ(first.versionDatas.size(), 1u);
  EXPECT_EQ(first.versionDatas[0].unlockType, UnlockType::Free);
}

}  // namespace
