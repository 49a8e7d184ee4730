/*
 * Copies the camera's pose onto the object and rescales it by the ratio of present to layout view
 * size, starting from the values SetView records.
 */
#include "ui/bubbles/view_follower.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/scene/transform.h"

void ViewFollower::SetView(eng::Camera* camera) {
  view = camera;
  if (!camera) return;
  layoutFieldOfView = camera->fieldOfView;
  layoutAspect = camera->GetAspect();
  Follow();
}

void ViewFollower::Follow() {
  eng::Camera* camera = view.Get();
  if (!camera) return;
  const eng::Transform* eye = camera->GetTransform();
  GetTransform()->SetPositionAndRotation(eye->GetPosition(), eye->GetRotation());
  const float layoutHalf = std::tan(glm::radians(layoutFieldOfView) * 0.5f);
  const float half = std::tan(glm::radians(camera->fieldOfView) * 0.5f);
  // Visible height grows with the tangent of the half angle: zooming from 60 to 30 degrees gives
  // 0.268 / 0.577, about 0.46.
  const float k = layoutHalf > 0.0f ? half / layoutHalf : 1.0f;
  const float aspect = layoutAspect > 0.0f ? camera->GetAspect() / layoutAspect : 1.0f;
  // Depth keeps scale 1, so distances from the camera do not change.
  GetTransform()->SetLocalScale(glm::vec3(k * aspect, k, 1.0f));
}
