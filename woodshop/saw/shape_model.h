#pragma once
// The root of a saw board: its pieces, in cutting order, are the children of shapeParent; the last
// one is the remainder that stays on the table.
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

class ShapeModel : public eng::Component {
  DW_COMPONENT(ShapeModel)

 public:
  eng::Ref<eng::Transform> shapeParent;
};
