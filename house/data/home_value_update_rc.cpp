/*
 * Carries a home's economy values to and from JSON. One constructor copies a HomeElement into the
 * record for writing; in the other direction UpdateValuesFromJson parses a text and UpdateValues
 * copies its values into an existing home. Rooms and elements are matched by integer identifier,
 * not by position, so the record's order does not matter unless an identifier repeats. Each
 * element entry passes Problem before any of its values are used.
 */
#include "house/data/home_value_update_rc.h"

#include <cmath>

#include "house/data/home_element.h"
#include "platform/json/json.h"
#include "platform/log/log.h"

namespace {

// Zero is allowed. The finite test also catches NaN, the value a cost or income keeps when the
// entry left it out.
bool UsableAmount(float v) { return std::isfinite(v) && v >= 0.0f; }

}  // namespace

// Returns the first failure only. An entry that carries nothing but its elementID is refused with
// "maxLimit 0 is below 1", and its missing costs are not mentioned.
std::string HomeValueUpdateRC::ElementRC::Problem() const {
  if (maxLimit < 1) return "maxLimit " + std::to_string(maxLimit) + " is below 1";
  if (!UsableAmount(defaultUnitsCost)) return "defaultUnitsCost is negative or not a number";
  if (!UsableAmount(unitBoostPerSecond)) return "unitBoostPerSecond is negative or not a number";
  // A multiplier of 0 would make every later unit free.
  if (!UsableAmount(defaultUnitsCostMultiplier) || defaultUnitsCostMultiplier <= 0.0f)
    return "defaultUnitsCostMultiplier is not a number above 0";
  if (keysAwarded < 0) return "keysAwarded " + std::to_string(keysAwarded) + " is negative";
  if (displayName.empty()) return "displayName is empty";
  return {};
}

// Copies the values as they are, without running Problem, so a home with a limit of 0 gives a
// record that UpdateValues would refuse for that element.
HomeValueUpdateRC::HomeValueUpdateRC(const HomeElement& home) : homeID(static_cast<int>(home.homeID)) {
  roomList.reserve(home.Rooms.size());
  for (const RoomElement& room : home.Rooms) {
    RoomElementRC r;
    r.roomID = static_cast<int>(room.roomID);
    r.name = room.title;
    r.keysRequiredToUnlock = room.KeysRequiredToUnlock;
    r.elementList.reserve(room.Elements.size());
    for (const Element& element : room.Elements) {
      ElementRC e;
      e.elementID = static_cast<int>(element.elementID);
      e.displayName = element.title;
      e.keysAwarded = element.KeysAwarded;
      e.maxLimit = element.MaxLimit;
      e.defaultUnitsCost = element.DefaultUnitsCost;
      e.unitBoostPerSecond = element.UnitBoostPerSecond;
      e.defaultUnitsCostMultiplier = element.DefaultUnitsCostMultiplier;
      r.elementList.push_back(std::move(e));
    }
    roomList.push_back(std::move(r));
  }
}

// Walks the target's rooms, not the record's, so an entry for a room or element the home lacks is
// ignored without a log line and nothing is ever added to the home.
void HomeValueUpdateRC::UpdateValues(HomeElement& target, const HomeValueUpdateRC& source) {
  for (RoomElement& room : target.Rooms) {
    const RoomElementRC* entry = nullptr;
    for (const RoomElementRC& r : source.roomList) {
      if (r.roomID == static_cast<int>(room.roomID)) {
        entry = &r;
        break;
      }
    }
    if (!entry) {
      eng::Log::Error("Room not found in RC JSON, ID : {0}", ToName(room.roomID));
      continue;
    }
    // This must be tested before the negative case, because the marker is the smallest int and is
    // itself negative. A missing count gives a warning, while a count of -1 gives an error; both
    // keep the room's value.
    if (entry->keysRequiredToUnlock == RoomElementRC::kKeysAbsent) {
      eng::Log::Warning("Home values room {0} has no keysRequiredToUnlock; keeping {1}", ToName(room.roomID),
                        room.KeysRequiredToUnlock);
    } else if (entry->keysRequiredToUnlock < 0) {
      eng::Log::Error("Home values room {0}: keysRequiredToUnlock {1} is negative; keeping {2}",
                      ToName(room.roomID), entry->keysRequiredToUnlock, room.KeysRequiredToUnlock);
    } else {
      room.KeysRequiredToUnlock = entry->keysRequiredToUnlock;
    }

    for (Element& element : room.Elements) {
      const ElementRC* e = nullptr;
      for (const ElementRC& candidate : entry->elementList) {
        if (candidate.elementID == static_cast<int>(element.elementID)) {
          e = &candidate;
          break;
        }
      }
      if (!e) {
        eng::Log::Error("element not found in RC JSON, ID : {0}", ToName(element.elementID));
        continue;
      }
      // All six fields are taken or none, so a bad cost cannot leave an element with a new limit
      // and an old price. The room's key count was settled above and stands even if its elements
      // are refused.
      if (std::string problem = e->Problem(); !problem.empty()) {
        eng::Log::Error("Home values entry for {0} skipped, keeping its own values: {1}",
                        ToName(element.elementID), problem);
        continue;
      }
      element.title = e->displayName;
      element.KeysAwarded = e->keysAwarded;
      element.MaxLimit = e->maxLimit;
      element.DefaultUnitsCost = e->defaultUnitsCost;
      // Only the float changes here; UnitBoostPerSecondInCurrency keeps its earlier amount until
      // Element::Init runs.
      element.UnitBoostPerSecond = e->unitBoostPerSecond;
      element.DefaultUnitsCostMultiplier = e->defaultUnitsCostMultiplier;
    }
  }
  eng::Log::Info("Home data updated from RV values");
}

std::optional<HomeValueUpdateRC> HomeValueUpdateRC::FromJson(std::string_view text, std::string* error) {
  eng::Json::ReadError readError;
  std::optional<HomeValueUpdateRC> record = eng::Json::Parse<HomeValueUpdateRC>(text, &readError);
  // `error` is written only on failure, so a caller's string keeps its old content after a
  // success.
  if (!record && error) *error = readError.Text();
  return record;
}

// The whole text is parsed before the target is touched. True means that the text was readable,
// not that each entry was applied: skipped entries show only in the log.
bool HomeValueUpdateRC::UpdateValuesFromJson(HomeElement& target, std::string_view text, std::string* error) {
  std::string why;
  std::optional<HomeValueUpdateRC> record = FromJson(text, &why);
  if (!record) {
    eng::Log::Error("Home data not updated from RV values {0}", why);
    if (error) *error = why;
    return false;
  }
  UpdateValues(target, *record);
  return true;
}

std::string HomeValueUpdateRC::ToJson() const { return eng::Json::ToJson(*this); }
