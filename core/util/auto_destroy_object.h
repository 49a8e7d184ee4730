#pragma once
// Destroys its object `time` seconds of scaled time after it starts (short-lived effects).
#include "platform/scene/component.h"
#include "platform/scene/destroy.h"

class AutoDestroyObject : public eng::Component {
  DW_COMPONENT(AutoDestroyObject)

 public:
  float time = 1.0f;

  void Start() override { eng::Destroy(GetGameObject(), time); }
};
