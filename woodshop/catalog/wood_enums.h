/*
 * Gives the wood shop its integer-backed choices and turns two of them into readable names for log
 * lines. Because the catalogue holds plain integers, a new member takes an unused number and the
 * existing numbers stay put.
 */
#pragma once
// The enumerations of the wood shop. Values are stable: the level catalogue stores them as integers.
#include <string_view>

enum class GameType { Screwin = 0, Saw = 1, JigSaw = 2, Lathe = 3, Varnish = 4 };
enum class SawType { None = 0, ONE_BLADE = 1, TWO_BLADE = 2, THREE_BLADE = 3, FOUR_BLADE = 4, FVE_BLADE = 5 };
enum class SizeType { None = 0, Small = 1, Medium = 2, Large = 3, VeryLarge = 4, Medium_2 = 5 };
// Numbered apart from SizeType, so a cast between the two changes the meaning: Medium_2 is 2 here
// and 5 there, and 0 is Small here but None there.
enum class FurnitureSize {
  Small = 0,
  Medium = 1,
  Medium_2 = 2,
  Large = 3,
  VeryLarge = 4,
  Small_2 = 5,
  Medium_3 = 6,
  Large_2 = 7,
  Large_3 = 8
};
enum class Direction { None = 0, X = 1, Y = 2, Z = 3, mX = 4, mY = 5, mZ = 6 };
// There is no None member here: 0 is RIGHT, so a zero-initialised value already names a direction,
// whereas Direction starts at None.
enum class DrillPointDirection { RIGHT = 0, LEFT = 1, UP = 2, DOWN = 3, FRONT = 4, BACK = 5 };
enum class WoodenPlacetype { RIGHT = 0, LEFT = 1, TOP = 2, BOTTOM = 3, FRONT = 4, BACK = 5 };
enum class RotateAxis { X = 0, Y = 1, Z = 2 };
enum class GameOverType { SCREW_MISS = 0, OVER_LIMIT = 1, IN_PROPER = 2, WRONG_TIME = 3 };

// The member name as written, for log lines; "" for a value outside the enumeration.
constexpr std::string_view GameTypeName(GameType type) {
  switch (type) {
    case GameType::Screwin:
      return "Screwin";
    case GameType::Saw:
      return "Saw";
    case GameType::JigSaw:
      return "JigSaw";
    case GameType::Lathe:
      return "Lathe";
    case GameType::Varnish:
      return "Varnish";
  }
  return "";
}

constexpr std::string_view SawTypeName(SawType type) {
  switch (type) {
    case SawType::None:
      return "None";
    case SawType::ONE_BLADE:
      return "ONE_BLADE";
    case SawType::TWO_BLADE:
      return "TWO_BLADE";
    case SawType::THREE_BLADE:
      return "THREE_BLADE";
    case SawType::FOUR_BLADE:
      return "FOUR_BLADE";
    case SawType::FVE_BLADE:
      return "FVE_BLADE";
  }
  return "";
}
