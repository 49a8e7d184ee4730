/*
 * Reads and writes a room's unlocked flag in the preferences, keyed by home and room, and finds
 * elements by identifier.
 */
#include "house/data/room_element.h"

#include "core/data/data_manager.h"
#include "house/data/progress_keys.h"

bool RoomElement::IsRoomUnlocked() const {
  return DataManager::GetInt(HouseKeys::RoomUnlocked(homeID, roomID), 0) != 0;
}

void RoomElement::SetIsRoomUnlocked(int value) const {
  DataManager::SetInt(HouseKeys::RoomUnlocked(homeID, roomID), value);
}

void RoomElement::SetUnlock() const {
  SetIsRoomUnlocked(1);
  if (eng::GameObject* marker = g_UnlockUI.Get()) marker->SetActive(false);
}

Element* RoomElement::FindElement(ElementID id) {
  for (Element& e : Elements) {
    if (e.elementID == id) return &e;
  }
  return nullptr;
}

// The cast is sound because the non-const overload only reads, and its result is handed back as
// const.
const Element* RoomElement::FindElement(ElementID id) const {
  return const_cast<RoomElement*>(this)->FindElement(id);
}
