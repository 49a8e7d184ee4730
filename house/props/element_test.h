#pragma once
// A testing aid: while startChecking is set, the element view on the same object recomputes and steps
// its visuals every frame.
#include "platform/scene/component.h"

class ElementTest : public eng::Component {
  DW_COMPONENT(ElementTest)

 public:
  bool startChecking = false;

  void Update() override;
};
