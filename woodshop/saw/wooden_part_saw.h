#pragma once
// One piece of a saw board. The cut numbered numberToDisable frees it: the piece rises away and is
// hidden. The remainder (the board's last piece) is never freed.
#include "platform/scene/component.h"

class WoodenPartSaw : public eng::Component {
  DW_COMPONENT(WoodenPartSaw)

 public:
  static constexpr float kRiseToY = 5.0f;
  static constexpr float kRiseSeconds = 1.0f;

  int numberToDisable = 0;

  // Frees the piece when the cut in progress (SawController::currentCuttingNumber) is its own;
  // otherwise logs and leaves it where it is.
  bool CheckAndDisable();
};
