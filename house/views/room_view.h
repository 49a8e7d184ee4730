#pragma once
// The 3D root of one room. It gathers the element views below it and carries the room's camera rig, its
// tap target, the points its wandering characters use and the small objects shown only while the room is
// the selected one.
#include <vector>

#include "house/data/house_ids.h"
#include "house/views/base_element_view.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

class ScrollCamera;
class OnMouseDownSelectRoom;

class RoomView final : public eng::Component {
  DW_COMPONENT(RoomView)

 public:
  RoomID roomID = RoomID::BedRoom;
  // Run time: every element view below the room, inactive ones included, in scene order.
  std::vector<eng::Ref<BaseElementView>> elementViews;
  // The room's camera rig (the exterior has none).
  eng::Ref<ScrollCamera> scrollCamera;
  // The tap target that selects the room.
  eng::Ref<OnMouseDownSelectRoom> onMouseDownSelectRoom;
  // Its direct children mark the room's character points.
  eng::Ref<eng::GameObject> navMeshPointsParent;
  std::vector<eng::Ref<eng::GameObject>> smallObjFromRoom;

  // Finds the element views and runs their Init.
  virtual void Init();
  // Shows (true) or hides (false) every small object of the room.
  void OnRoomActive(bool roomActive);
  // The world positions of the character points; empty (logged) without a points parent.
  std::vector<glm::vec3> NavMeshPoints() const;
};
