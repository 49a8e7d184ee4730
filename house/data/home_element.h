#pragma once
// The home definition: every room of one home with its elements. It holds no progress. The live copy the
// house builds from is GameValues' home list; the authored asset itself is never changed.
#include <filesystem>
#include <string>
#include <vector>

#include "house/data/house_ids.h"
#include "house/data/room_element.h"

class HomeElement {
 public:
  // The element ClearProgress touches.
  ElementID elementIDForDebug = ElementID::BedRoom_Wall;
  HomeID homeID = HomeID::Home_1;
  // Run time: set at start for the home whose index is the saved selected home.
  bool IsSelected = false;
  std::vector<RoomElement> Rooms;

  // Authoring: writes the home-values record of this home, compact JSON, to dataFolder/"home.json" (the
  // form of the remote value and of its shipped default). False, with a log line, when it cannot be written.
  bool DumpJson(const std::filesystem::path& dataFolder) const;
  // Authoring: stores 2 as the units made of elementIDForDebug.
  void ClearProgress() const;

  // Sets each room's Index and the links from elements to their room and from versions to their element.
  // Call it once the rooms and elements are in place (after a copy, which starts unlinked).
  void LinkRecords();

  Element* FindElement(ElementID id);
  const Element* FindElement(ElementID id) const;
  RoomElement* FindRoom(RoomID id);
  const RoomElement* FindRoom(RoomID id) const;
};
