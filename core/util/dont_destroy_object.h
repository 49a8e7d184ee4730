#pragma once
// Keeps its object (the root of its hierarchy) alive across scene loads.
#include "platform/scene/component.h"
#include "platform/scene/destroy.h"

class DontDestroyObject : public eng::Component {
  DW_COMPONENT(DontDestroyObject)

 public:
  void Awake() override { eng::KeepAcrossLoads(GetGameObject()); }
};
