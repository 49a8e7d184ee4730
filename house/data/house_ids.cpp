/*
 * Keeps the text names of the house's enum values and converts both ways between value and name.
 * Each table is ordered by enum value, so a name's position plus the enum's first value gives the
 * number. The ToName overloads index a table, and the FromName functions search the same table, so
 * one edit to a table changes both directions. An unknown value turns into its decimal text, while
 * an unknown name turns into an empty optional.
 */
#include "house/data/house_ids.h"

#include <string>

namespace {

// Must follow the order of RoomID, whose values start at 0: Kitchen is 4 and stands at position 4.
constexpr std::array<std::string_view, kRoomIDCount> kRoomNames = {
    "BedRoom", "BathRoom", "DiningRoom", "StudyRoom", "Kitchen", "LivingRoom", "Exterior"};

// Must follow the order of ElementID, whose values start at 1, so each name stands one position
// below its value: Bathroom_WALL is 9 and stands at position 8. The compiler rejects too many
// names but not too few; a short list leaves blank views at the end.
constexpr std::array<std::string_view, kElementIDCount> kElementNames = {
    "BedRoom_Wall",           "BedRoom_Flooring",       "BedRoom_Bed",
    "BedRoom_Furniture",      "BedRoom_Accessories",    "BedRoom_Electronics",
    "BedRoom_Curtains",       "BedRoom_Paint",          "Bathroom_WALL",
    "Bathroom_FLOORING",      "Bathroom_BASIN",         "Bathroom_WASTE_CABINET",
    "Bathroom_BATHTUB",       "Bathroom_WORDROBE",      "Bathroom_SHOWER_CUBICAL",
    "Bathroom_ACCESSORIES",   "Bathroom_PAINT",         "Study_Room_WALL",
    "Study_Room_FLOORING",    "Study_Room_BOOK_SELVES", "Study_Room_FURNITURE",
    "Study_Room_ACCESSORIES", "Study_Room_CURTAINS",    "Study_Room_PAINT",
    "LivingRoom_WALL",        "LivingRoom_FLOORING",    "LivingRoom_FURNITURE",
    "LivingRoom_ACCESSORIES", "LivingRoom_CURTAINS",    "LivingRoom_PAINT",
    "Kitchen_WALL",           "Kitchen_FLOORING",       "Kitchen_PLATFORM",
    "Kitchen_FURNITURE",      "Kitchen_ACCESSORIES",    "Kitchen_CURTAINS",
    "Kitchen_PAINT",          "DiningRoom_WALL",        "DiningRoom_FLOORING",
    "DiningRoom_FURNITURE",   "DiningRoom_ACCESSORIES", "DiningRoom_CURTAINS",
    "DiningRoom_PAINT",       "Exterior_Wall",          "Exterior_Porch",
    "Exterior_Pool",          "Exterior_Gym",           "Exterior_Garage",
    "Exterior_Barbecue",      "Exterior_Garden"};

// Follows ElementType from 0. The length is written out here, so a new type needs both a name and
// a larger size.
constexpr std::array<std::string_view, 17> kElementTypeNames = {
    "Wall",           "Flooring",     "Bed",      "Furniture",     "Accessories", "Electronics",
    "Curtains",       "Paint",        "Basin",    "Waste_Cabinet", "Bath_Tub",    "Wardrobe",
    "Shower_Cubical", "Book_Shelves", "Platform", "All_Maxed",     "Exterior"};

constexpr std::array<std::string_view, 3> kUnlockTypeNames = {"Free", "Diamonds", "Ad"};

// Value `first + i` is named names[i].
template <std::size_t N>
std::string NameOf(const std::array<std::string_view, N>& names, int first, int value) {
  const int i = value - first;
  // Both bounds are checked before indexing. With first = 1, value 9 gives i = 8 and a name, while
  // 0 gives -1 and 51 gives 50, so those two come back as "0" and "51".
  if (i >= 0 && i < static_cast<int>(N)) return std::string(names[static_cast<std::size_t>(i)]);
  return std::to_string(value);
}

template <class E, std::size_t N>
std::optional<E> Lookup(const std::array<std::string_view, N>& names, int first, std::string_view name) {
  // A linear scan that stops at the first match and adds `first` back: position 8 with first = 1
  // gives 9. The number text that NameOf returns for an unknown value is not accepted here.
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<E>(first + static_cast<int>(i));
  }
  return std::nullopt;
}

}  // namespace

std::string ToName(HomeID id) {
  return static_cast<int>(id) == 1 ? "Home_1" : std::to_string(static_cast<int>(id));
}
std::string ToName(RoomID id) { return NameOf(kRoomNames, 0, static_cast<int>(id)); }
std::string ToName(ElementID id) { return NameOf(kElementNames, 1, static_cast<int>(id)); }
std::string ToName(ElementType type) { return NameOf(kElementTypeNames, 0, static_cast<int>(type)); }
std::string ToName(UnlockType type) { return NameOf(kUnlockTypeNames, 0, static_cast<int>(type)); }

std::optional<HomeID> HomeIDFromName(std::string_view name) {
  if (name == "Home_1") return HomeID::Home_1;
  return std::nullopt;
}
std::optional<RoomID> RoomIDFromName(std::string_view name) { return Lookup<RoomID>(kRoomNames, 0, name); }
std::optional<ElementID> ElementIDFromName(std::string_view name) {
  return Lookup<ElementID>(kElementNames, 1, name);
}
std::optional<ElementType> ElementTypeFromName(std::string_view name) {
  return Lookup<ElementType>(kElementTypeNames, 0, name);
}
std::optional<UnlockType> UnlockTypeFromName(std::string_view name) {
  return Lookup<UnlockType>(kUnlockTypeNames, 0, name);
}

const std::array<ElementID, kElementIDCount>& AllElementIDs() {
  // Filled once, on the first call, and kept until the program ends, so callers may hold on to the
  // reference.
  static const std::array<ElementID, kElementIDCount> all = [] {
    std::array<ElementID, kElementIDCount> ids{};
    for (int i = 0; i < kElementIDCount; ++i)
      ids[static_cast<std::size_t>(i)] = static_cast<ElementID>(i + 1);
    return ids;
  }();
  return all;
}
