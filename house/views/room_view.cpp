/*
 * Gathers and initialises the room's element views, switches its small objects on or off and reads
 * character positions from the children of one parent object.
 */
#include "house/views/room_view.h"

#include "platform/log/log.h"
#include "platform/scene/transform.h"

void RoomView::Init() {
  elementViews.clear();
  for (BaseElementView* view : GetComponentsInChildren<BaseElementView>(true))
    elementViews.emplace_back(view);
  // A second pass, so the list is complete before the first Init runs.
  for (const auto& view : elementViews) view->Init();
}

void RoomView::OnRoomActive(bool roomActive) {
  for (const auto& object : smallObjFromRoom)
    if (object) object->SetActive(roomActive);
}

std::vector<glm::vec3> RoomView::NavMeshPoints() const {
  std::vector<glm::vec3> points;
  if (!navMeshPointsParent) {
    eng::Log::Error("RoomView {0}: no character points", ToName(roomID));
    return points;
  }
  eng::Transform* parent = navMeshPointsParent->GetTransform();
  for (int i = 0; i < parent->ChildCount(); ++i) points.push_back(parent->GetChild(i)->GetPosition());
  return points;
}
