#pragma once
// The home-values record: the economy values of one home as JSON, the form of the remote value
// "game_values_home_1" and of its shipped default. Identifiers are written as integers.
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json_fields.h"

class HomeElement;

class HomeValueUpdateRC {
 public:
  class ElementRC {
   public:
    int elementID = 0;
    std::string displayName;
    // A freshly read entry starts with values no valid entry has, so an entry that leaves a field out is
    // refused as a whole instead of zeroing that field.
    float defaultUnitsCost = std::numeric_limits<float>::quiet_NaN();
    float unitBoostPerSecond = std::numeric_limits<float>::quiet_NaN();
    int maxLimit = 0;
    int keysAwarded = 0;
    float defaultUnitsCostMultiplier = std::numeric_limits<float>::quiet_NaN();

    // Empty when the entry can be applied; otherwise why not. A limit below 1, a negative or non-finite
    // cost or income, a cost multiplier that is not above 0, negative keys or an empty name are refused:
    // each would break every later price, ratio or text of the element.
    std::string Problem() const;

    DW_JSON_FIELDS(ElementRC, elementID, displayName, defaultUnitsCost, unitBoostPerSecond, maxLimit,
                   keysAwarded, defaultUnitsCostMultiplier)
  };

  class RoomElementRC {
   public:
    // Marks a room entry that did not carry its key count: the room keeps its own.
    static constexpr int kKeysAbsent = std::numeric_limits<int>::min();

    int roomID = -1;
    std::string name;
    int keysRequiredToUnlock = kKeysAbsent;
    std::vector<ElementRC> elementList;

    DW_JSON_FIELDS(RoomElementRC, roomID, name, keysRequiredToUnlock, elementList)
  };

  int homeID = 0;
  std::vector<RoomElementRC> roomList;

  HomeValueUpdateRC() = default;
  // The record of a home: every room and element in order.
  explicit HomeValueUpdateRC(const HomeElement& home);

  // Applies `source` to `target`: for each room of the target the first record room with its roomID sets
  // its key count, and for each element the first record entry with its elementID sets title, keys, limit,
  // cost, income and cost multiplier. Missing rooms and elements are logged and keep their values; so do
  // entries refused by ElementRC::Problem and a negative key count. The record's homeID and room names are not applied.
  static void UpdateValues(HomeElement& target, const HomeValueUpdateRC& source);

  // Reads a record; nothing (and the reason in `error`) when the text is not one.
  static std::optional<HomeValueUpdateRC> FromJson(std::string_view text, std::string* error = nullptr);
  // Reads `text` and applies it. An unreadable record logs "Home data not updated from RV values" with the
  // reason, changes nothing and returns false with the reason in `error`.
  static bool UpdateValuesFromJson(HomeElement& target, std::string_view text, std::string* error = nullptr);

  // Compact JSON, fields in declaration order.
  std::string ToJson() const;

  DW_JSON_FIELDS(HomeValueUpdateRC, homeID, roomList)
};
