#pragma once
// A marker component of the scenes; its start does nothing.
#include "platform/scene/component.h"

class LoadAssetAfterSceneLoad : public eng::Component {
  DW_COMPONENT(LoadAssetAfterSceneLoad)

 public:
  void Start() override {}
};
