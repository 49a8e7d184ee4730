#pragma once
// Shows a plant fully grown: its animator's "progress" parameter is set to 1 when it starts.
#include "platform/scene/component.h"

class SetPlantAnimProgress : public eng::Component {
  DW_COMPONENT(SetPlantAnimProgress)

 public:
  void Start() override;
};
