#pragma once
// The tap target of a room in the 3D house: a room's own tap object and the "BG" object of its locked-room
// marker. A press on its collider runs MyAction, the room's selection set by the house coordinator.
//
// During the first-run tutorial's opening steps (a negative step) only the first room's target (Index 0)
// answers, so the player is led into the bedroom.
#include <functional>

#include "platform/scene/component.h"
#include "platform/ui/world_raycaster.h"

class OnMouseDownSelectRoom : public eng::Component, public eng::IPointer3DHandler {
  DW_COMPONENT(OnMouseDownSelectRoom)

 public:
  std::function<void()> MyAction;
  // The room's position in its home; 0 unless the coordinator sets it.
  int Index = 0;

  void OnMouseDown() override;
};
