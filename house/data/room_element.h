#pragma once
// One room of a home: its elements in row order and the keys it costs to open.
#include <string>
#include <vector>

#include "house/data/element.h"
#include "house/data/house_ids.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/sprite.h"

class RoomElement {
 public:
  std::string title;
  // Position in the home's Rooms; set when the house is built.
  int Index = 0;
  // ---- run time, set by the house build
  eng::Ref<RoomView> roomView;
  eng::Ref<HomeView> homeView;
  HomeID homeID = HomeID::Home_1;
  RoomID roomID = RoomID::BedRoom;
  // True while this room is the one shown.
  bool IsSelected = false;
  // Shown in the room-unlock question.
  eng::SpriteHandle roomImage;
  eng::Ref<eng::GameObject> InnerCamera;  // the room's camera rig
  eng::Ref<eng::GameObject> UIParent;     // the room's list of element rows
  eng::Ref<eng::GameObject> g_Selected;   // the room's 3D root
  eng::Ref<eng::GameObject> g_UnlockUI;   // the locked-room marker
  // ---- authored
  // 0 or less: the room is always open.
  int KeysRequiredToUnlock = 0;
  std::vector<Element> Elements;

  // True when the stored int is non-zero.
  bool IsRoomUnlocked() const;
  void SetIsRoomUnlocked(int value) const;
  // Stores 1 and hides the locked-room marker when there is one.
  void SetUnlock() const;
  // Open without keys, or unlocked earlier.
  bool CheckForRoomUnlock() const { return KeysRequiredToUnlock <= 0 || IsRoomUnlocked(); }

  Element* FindElement(ElementID id);
  const Element* FindElement(ElementID id) const;
};
