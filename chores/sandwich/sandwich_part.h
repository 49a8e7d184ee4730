#pragma once
// A plain draggable object: while dragged it follows the pointer on the main camera's plane, one
// unit above the floor. The sandwich chore's own ingredients are DragObjects instead.
#include "platform/scene/component.h"
#include "platform/ui/world_raycaster.h"

class SandwichPart : public eng::Component, public eng::IPointer3DHandler {
  DW_COMPONENT(SandwichPart)

 public:
  void OnMouseDrag() override;
};
