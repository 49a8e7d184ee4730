#pragma once
// A marker component scenes put on fruit; it has no behaviour.
#include "platform/scene/component.h"

class FruitScript : public eng::Component {
  DW_COMPONENT(FruitScript)
};
