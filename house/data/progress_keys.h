#pragma once
// The preference keys of the player's house progress. N below is the element identifier's value name.
#include <string>

#include "house/data/house_ids.h"

namespace HouseKeys {

// N + "_SavedData": units made (int).
std::string ElementsMade(ElementID id);
// "versionSelected_" + N: 1 once a catalogue version was chosen (int).
std::string VersionSelected(ElementID id);
// "version_" + N: position of the chosen version (int).
std::string Version(ElementID id);
// N + "_version_" + index: 1 once that version is owned (int).
std::string VersionOwned(ElementID id, int index);
// "CurrentUnitsBoostCostAdded_" + N: the linear cost rule's accumulated increase (amount save text).
std::string UnitsBoostCostAdded(ElementID id);
// "IsRoomUnlocked_" + home name + "_" + room name: non-zero once unlocked with keys (int).
std::string RoomUnlocked(HomeID home, RoomID room);
// Kept for saves that carry them; play neither reads nor writes these three.
std::string UnitsBoostMultiplier(ElementID id);
std::string IsActivated(ElementID id);
std::string TotalClickedOnElement(ElementID id);  // no separator, as saved games have it

}  // namespace HouseKeys
