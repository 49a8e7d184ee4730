#pragma once
// The identifiers of the house. Their value names are storage: they build the preference keys and the
// analytics parameters character for character, so they are spelled exactly as below, case included.
// In the home-values record they are written as integers.
#include <array>
#include <optional>
#include <string>
#include <string_view>

enum class HomeID { Home_1 = 1 };

// The order of these values differs from the order of the rooms' element names below.
enum class RoomID {
  BedRoom = 0,
  BathRoom = 1,
  DiningRoom = 2,
  StudyRoom = 3,
  Kitchen = 4,
  LivingRoom = 5,
  Exterior = 6
};

enum class ElementID {
  BedRoom_Wall = 1,
  BedRoom_Flooring,
  BedRoom_Bed,
  BedRoom_Furniture,
  BedRoom_Accessories,
  BedRoom_Electronics,
  BedRoom_Curtains,
  BedRoom_Paint,
  Bathroom_WALL,  // 9
  Bathroom_FLOORING,
  Bathroom_BASIN,
  Bathroom_WASTE_CABINET,
  Bathroom_BATHTUB,
  Bathroom_WORDROBE,
  Bathroom_SHOWER_CUBICAL,
  Bathroom_ACCESSORIES,
  Bathroom_PAINT,
  Study_Room_WALL,  // 18
  Study_Room_FLOORING,
  Study_Room_BOOK_SELVES,
  Study_Room_FURNITURE,
  Study_Room_ACCESSORIES,
  Study_Room_CURTAINS,
  Study_Room_PAINT,
  LivingRoom_WALL,  // 25
  LivingRoom_FLOORING,
  LivingRoom_FURNITURE,
  LivingRoom_ACCESSORIES,
  LivingRoom_CURTAINS,
  LivingRoom_PAINT,
  Kitchen_WALL,  // 31
  Kitchen_FLOORING,
  Kitchen_PLATFORM,
  Kitchen_FURNITURE,
  Kitchen_ACCESSORIES,
  Kitchen_CURTAINS,
  Kitchen_PAINT,
  DiningRoom_WALL,  // 38
  DiningRoom_FLOORING,
  DiningRoom_FURNITURE,
  DiningRoom_ACCESSORIES,
  DiningRoom_CURTAINS,
  DiningRoom_PAINT,
  Exterior_Wall,  // 44
  Exterior_Porch,
  Exterior_Pool,
  Exterior_Gym,
  Exterior_Garage,
  Exterior_Barbecue,
  Exterior_Garden,  // 50
};

enum class ElementType {
  Wall = 0,
  Flooring,
  Bed,
  Furniture,
  Accessories,
  Electronics,
  Curtains,
  Paint,
  Basin,
  Waste_Cabinet,
  Bath_Tub,
  Wardrobe,
  Shower_Cubical,
  Book_Shelves,
  Platform,
  All_Maxed,
  Exterior,
};

// The price kind of a catalogue version.
enum class UnlockType { Free = 0, Diamonds = 1, Ad = 2 };

inline constexpr int kElementIDCount = 50;
inline constexpr int kRoomIDCount = 7;

// Value names. A value outside the enumeration gives its number as text, as the engine's own name lookup
// does, so a corrupt value still builds a distinct key instead of colliding with a real one.
std::string ToName(HomeID id);
std::string ToName(RoomID id);
std::string ToName(ElementID id);
std::string ToName(ElementType type);
std::string ToName(UnlockType type);

// Exact, case-sensitive lookups by value name.
std::optional<HomeID> HomeIDFromName(std::string_view name);
std::optional<RoomID> RoomIDFromName(std::string_view name);
std::optional<ElementID> ElementIDFromName(std::string_view name);
std::optional<ElementType> ElementTypeFromName(std::string_view name);
std::optional<UnlockType> UnlockTypeFromName(std::string_view name);

// Every element identifier in value order (1 to 50).
const std::array<ElementID, kElementIDCount>& AllElementIDs();
