#pragma once
// One rule that unlocks an element's row. The rules of an element are tested in list order.
#include "house/data/house_ids.h"

struct ElementUnlockRequirement {
  // The element the rule looks at (ignored by an allMax rule).
  ElementID elementID = ElementID::BedRoom_Wall;
  // Holds when every other element of the same room is complete.
  bool allMax = false;
  // RequiredUnits becomes the MaxLimit of elementID once the house is built.
  bool maxUnit = false;
  int RequiredUnits = 0;
};
