/*
 * Builds preference keys by joining fixed text with value names, so changing either part makes
 * existing saved entries unreachable.
 */
#include "house/data/progress_keys.h"

namespace HouseKeys {

std::string ElementsMade(ElementID id) { return ToName(id) + "_SavedData"; }
std::string VersionSelected(ElementID id) { return "versionSelected_" + ToName(id); }
std::string Version(ElementID id) { return "version_" + ToName(id); }
// The index is appended as plain decimal: BedRoom_Wall with index 2 gives
// "BedRoom_Wall_version_2".
std::string VersionOwned(ElementID id, int index) { return ToName(id) + "_version_" + std::to_string(index); }
std::string UnitsBoostCostAdded(ElementID id) { return "CurrentUnitsBoostCostAdded_" + ToName(id); }
std::string RoomUnlocked(HomeID home, RoomID room) {
  // For example, "IsRoomUnlocked_Home_1_BathRoom".
  return "IsRoomUnlocked_" + ToName(home) + "_" + ToName(room);
}
std::string UnitsBoostMultiplier(ElementID id) { return "UnitsBoostMultiplier_" + ToName(id); }
std::string IsActivated(ElementID id) { return "IsActivated_" + ToName(id); }
std::string TotalClickedOnElement(ElementID id) { return "totalClickedOnElement" + ToName(id); }

}  // namespace HouseKeys
