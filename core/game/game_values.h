#pragma once
// The holder of the home definitions. Its component sits in the loading scene with the authored homes in
// _homeElements; on creation it hands them to the static live list finalHomeElements, which the whole game
// reads from then on (remote configuration replaces it during loading, the house build with its own copy).
//
// Records in the live list are addressed by pointer while the house scene runs (its rows and lookups), so
// nothing may replace the list while a house is built.
#include <vector>

#include "house/data/home_element.h"
#include "platform/scene/component.h"

class GameValues : public eng::Component {
  DW_COMPONENT(GameValues)

 public:
  // The home definitions set in the scene; emptied once copied.
  std::vector<HomeElement> _homeElements;

  static inline std::vector<HomeElement> finalHomeElements;

  // A copy of every home of the live list, in order, each linked within itself.
  static std::vector<HomeElement> GetCopy();

  // The live list, filled from the authored definition when it is empty (a house entered without the
  // loading scene, in tools and tests). False, logged, when there is no readable definition either.
  static bool EnsureHomes();

  void Awake() override;
};
