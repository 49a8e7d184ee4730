#pragma once
// A constant spin about the object's own axes, in degrees per second. The axis flags mark, on an
// authored model, which axis the lathe slows down at its finish.
#include "platform/scene/component.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"

class RotateMe : public eng::Component {
  DW_COMPONENT(RotateMe)

 public:
  float SpeedX = 0.0f;
  float SpeedY = 0.0f;
  float SpeedZ = 0.0f;
  bool xAxis = false;
  bool yAxis = false;
  bool zAxis = false;

  void Update() override {
    GetTransform()->Rotate(glm::vec3(SpeedX, SpeedY, SpeedZ) * eng::Time::DeltaTime());
  }
};
