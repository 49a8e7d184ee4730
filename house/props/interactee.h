#pragma once
// A marker component scenes put on objects; it has no behaviour.
#include "platform/scene/component.h"

class Interactee : public eng::Component {
  DW_COMPONENT(Interactee)
};
