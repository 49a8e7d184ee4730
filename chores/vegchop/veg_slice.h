#pragma once
// One slice cut off a vegetable: thrown sideways with a random push and spin when it starts, then
// frozen where it lies three seconds later so the board does not keep simulating a pile.
#include "platform/physics/rigidbody.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class VegSlice : public eng::Component {
  DW_COMPONENT(VegSlice)

 public:
  static constexpr float kSettleSeconds = 3.0f;

  eng::Ref<eng::Rigidbody> myBody;

  void Start() override;
};
