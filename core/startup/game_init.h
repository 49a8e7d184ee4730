#pragma once
// A marker component of the scenes; its start does nothing.
#include "platform/scene/component.h"

class GameInit : public eng::Component {
  DW_COMPONENT(GameInit)

 public:
  void Start() override {}
};
