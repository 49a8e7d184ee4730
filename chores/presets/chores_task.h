#pragma once
// The task kinds of the chores. The value names are part of the tutorial keys ("IsTutorialComplete"
// followed by the name), so they are kept exactly as saved games know them, misspellings included.
#include <array>
#include <cstddef>
#include <string_view>

enum class CHORES_TASK : int {
  DISH_WASHING = 0,
  CARPET_CLEANING = 1,
  IRONING = 2,
  SHOE_POLISH = 3,
  WINDOWS_CLEANING = 4,
  WASHROOM_CLEANING = 5,
  STOVE_CLEANING = 6,
  FLOOR_CLEANING = 7,
  LAWN_MOVER = 8,
  RAKE_LEAVES = 9,
  SOFA_CAM = 10,
  SEW_PATCH = 11,
  WATER_PLANTS = 12,
  MATCH_SOCKS = 13,
  BREAKFAST_MILK = 14,
  BREAKFAST_BREAD = 15,
  BREAKFAST_TOASTER = 16,
  CAR_WASHING = 17,
  SWIMMING_POOL = 18,
  BBQ_GRILL = 19,
  SKATEBOARD_PAINT = 20,
  BASEBALL_PAINT = 21,
  YARDIGN_PAINT = 22,
  REFRIGERATOR_CLEAN = 23,
  PRINTER_CLEAN = 24,
  DESKTOP_CLEAN = 25,
  WAHING_MACHINE_CLEAN = 26,
  WATER_DISPENSER_CLEAN = 27,
  COFFEEHEATER_CLEAN = 28,
  ROBOTIC_CLEAN = 29,
  VEGETABLE_CHOP = 30,
  MAKE_SANDWICH = 31,
  BAKING_GAME = 32,
  WALK_THE_DOG = 33,
  DOG_FOOD = 34,
  JUICER = 35,
  HANDWASH_DRYER = 36,
  HANDWASH_TOWEL = 37,
  EAR_HYGIENE = 38,
  NOSE_HYGIENE = 39,
  TEETH_HYGIENE = 40,
  TEETH__FLOSS_HYGIENE = 41,
  CHANGEBULB = 42,
  SNOW_REMOVE = 43,
  KILL_MOSQUITOS = 44,
  NONE = 45,
};

inline constexpr std::array<std::string_view, 46> kChoresTaskNames = {
    "DISH_WASHING",
    "CARPET_CLEANING",
    "IRONING",
    "SHOE_POLISH",
    "WINDOWS_CLEANING",
    "WASHROOM_CLEANING",
    "STOVE_CLEANING",
    "FLOOR_CLEANING",
    "LAWN_MOVER",
    "RAKE_LEAVES",
    "SOFA_CAM",
    "SEW_PATCH",
    "WATER_PLANTS",
    "MATCH_SOCKS",
    "BREAKFAST_MILK",
    "BREAKFAST_BREAD",
    "BREAKFAST_TOASTER",
    "CAR_WASHING",
    "SWIMMING_POOL",
    "BBQ_GRILL",
    "SKATEBOARD_PAINT",
    "BASEBALL_PAINT",
    "YARDIGN_PAINT",
    "REFRIGERATOR_CLEAN",
    "PRINTER_CLEAN",
    "DESKTOP_CLEAN",
    "WAHING_MACHINE_CLEAN",
    "WATER_DISPENSER_CLEAN",
    "COFFEEHEATER_CLEAN",
    "ROBOTIC_CLEAN",
    "VEGETABLE_CHOP",
    "MAKE_SANDWICH",
    "BAKING_GAME",
    "WALK_THE_DOG",
    "DOG_FOOD",
    "JUICER",
    "HANDWASH_DRYER",
    "HANDWASH_TOWEL",
    "EAR_HYGIENE",
    "NOSE_HYGIENE",
    "TEETH_HYGIENE",
    "TEETH__FLOSS_HYGIENE",
    "CHANGEBULB",
    "SNOW_REMOVE",
    "KILL_MOSQUITOS",
    "NONE",
};

// The value's name; "" for a number that names no task (a stored preset may hold anything).
inline constexpr std::string_view ChoresTaskName(CHORES_TASK task) {
  const int v = static_cast<int>(task);
  return v >= 0 && v < static_cast<int>(kChoresTaskNames.size())
             ? kChoresTaskNames[static_cast<std::size_t>(v)]
             : std::string_view{};
}

// How a chore could be failed; authored on the games, read by nothing yet.
enum class ChoreFailType : int { Timer = 0, WrongZone = 1, Mistakes = 2, None = 3 };
