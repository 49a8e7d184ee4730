#pragma once
// Nested lists of scene objects, as the inspector edits them (a list of lists of lists). Nothing in
// the game reads them.
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

class DoubleListElement {
 public:
  std::vector<eng::Ref<eng::GameObject>> list;
};

class DoubleList {
 public:
  std::vector<DoubleListElement> list;
};

class TripleList {
 public:
  std::vector<DoubleList> list;
};
