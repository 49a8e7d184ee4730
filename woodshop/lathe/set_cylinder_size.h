#pragma once
// On a lathe step model: the stock's ring size across the axis for this piece (1 = as authored).
#include "platform/scene/component.h"

class SetCylinderSize : public eng::Component {
  DW_COMPONENT(SetCylinderSize)

 public:
  float scale = 1.0f;
};
