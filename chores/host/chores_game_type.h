#pragma once
// The chore games the chores host can run. The value names double as the texts of the remotely
// configured chore order and, lower-cased, as the "gametype" analytics value, so they are spelled
// exactly as those texts expect. The chores host exposes this as ChoresGameHandler::ChoresGameType.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

enum class ChoresGameType : int {
  Chore_MatchSocks = 0,
  Chore_Refrigerator = 1,
  Chore_VegetableChop = 2,
  Chore_Carpet = 3,
  Chore_Ironing = 4,
  Chore_Sofa = 5,
  Chore_Washroom = 6,
  Chore_BreakfastMilk = 7,
  Chore_CarWash = 8,
  Chore_ChangeBulb = 9,
  Chore_Shoe = 10,
  Chore_Sandwich = 11,
};

inline constexpr std::array<std::string_view, 12> kChoresGameTypeNames = {
    "Chore_MatchSocks", "Chore_Refrigerator", "Chore_VegetableChop", "Chore_Carpet",
    "Chore_Ironing",    "Chore_Sofa",         "Chore_Washroom",      "Chore_BreakfastMilk",
    "Chore_CarWash",    "Chore_ChangeBulb",   "Chore_Shoe",          "Chore_Sandwich",
};

inline constexpr int kChoresGameTypeCount = static_cast<int>(kChoresGameTypeNames.size());

// True only for the values listed above; a cast from an outside number may hold anything.
inline constexpr bool IsDefinedChoresGameType(int value) {
  return value >= 0 && value < kChoresGameTypeCount;
}

// The value's name; "" for a value that names no chore.
inline constexpr std::string_view ChoresGameTypeName(ChoresGameType type) {
  int v = static_cast<int>(type);
  return IsDefinedChoresGameType(v) ? kChoresGameTypeNames[static_cast<std::size_t>(v)] : std::string_view{};
}

// The value with exactly this name (case-sensitive), if any.
inline constexpr std::optional<ChoresGameType> ChoresGameTypeFromName(std::string_view name) {
  for (std::size_t i = 0; i < kChoresGameTypeNames.size(); ++i) {
    if (kChoresGameTypeNames[i] == name) return static_cast<ChoresGameType>(i);
  }
  return std::nullopt;
}
