/*
 * Joins the UI event system to the camera and the physics world: one function turns a screen point
 * into a ray, the raycaster turns a ray into a hit, and both return nullopt when they have none.
 */
#include "platform/physics/world_pointer.h"

#include <memory>

#include "platform/physics/collider.h"
#include "platform/render/camera.h"

namespace eng {

std::optional<WorldHit> PhysicsWorldRaycaster::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                       float maxDistance) {
  const std::optional<RaycastHit> hit = Physics::Raycast(origin, direction, maxDistance, layerMask_);
  if (!hit) return std::nullopt;
  WorldHit w;
  // Held as a Ref because the hit's raw pointers are meant only for use within this call.
  w.object = Ref<GameObject>(hit->gameObject);
  w.point = hit->point;
  w.normal = hit->normal;
  w.distance = hit->distance;
  return w;
}

std::optional<ScreenRay> MainCameraScreenRay(glm::vec2 screenPoint) {
  const Camera* cam = Camera::Main();
  if (!cam) return std::nullopt;
  const Ray r = cam->ScreenPointToRay(screenPoint);
  return ScreenRay{r.origin, r.direction};
}

void InstallWorldPointerEvents(EventSystem& events) {
  events.SetWorldRaycaster(std::make_shared<PhysicsWorldRaycaster>());
  events.SetScreenRayFunction(&MainCameraScreenRay);
}

}  // namespace eng
