#pragma once
// Turns its object about its own Y axis at a steady rate while enabled (the car on its turntable).
#include "platform/scene/component.h"

class CarSpin : public eng::Component {
  DW_COMPONENT(CarSpin)

 public:
  float degreesPerSecond = 20.0f;
  void Update() override;
};
