/*
 * Draws the volume a camera sees as twelve lines in world space. While enabled, the component is
 * registered with the gizmo drawer, and each OnDrawGizmos call that draws works the lines out
 * again from the current camera settings. The camera must sit on the same object, else nothing is
 * drawn.
 */
#include "chores/presets/camera_frustum_gizmo.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

// orthographicSize is half the view height: with size 5, aspect 0.5, near 1 and far 11 the box is
// 5 by 10 by 10, centred 6 in front of the camera.
OrthographicViewBox OrthographicViewBoxOf(const eng::Camera& camera) {
  const float near = camera.nearClipPlane;
  const float far = camera.farClipPlane;
  const float size = camera.orthographicSize;
  return {{0.0f, 0.0f, (far + near) / 2.0f}, {2.0f * size * camera.GetAspect(), 2.0f * size, far - near}};
}

std::array<std::pair<glm::vec3, glm::vec3>, 12> CameraViewVolumeLines(const eng::Camera& camera) {
  // Half width and height of the near and far faces, in the camera's own space.
  glm::vec2 nearHalf, farHalf;
  const float near = camera.nearClipPlane;
  const float far = camera.farClipPlane;
  if (camera.orthographic) {
    const OrthographicViewBox box = OrthographicViewBoxOf(camera);
    nearHalf = farHalf = glm::vec2(box.size.x, box.size.y) / 2.0f;
  } else {
    // fieldOfView is taken as the full vertical angle in degrees: at 90 the tangent is 1, so the
    // half height equals the distance.
    const float t = std::tan(glm::radians(camera.fieldOfView) / 2.0f);
    nearHalf = {t * near * camera.GetAspect(), t * near};
    farHalf = {t * far * camera.GetAspect(), t * far};
  }
  const eng::Transform* tr = camera.GetTransform();
  const glm::vec3 origin = tr->GetPosition();
  const glm::quat rotation = tr->GetRotation();
  auto world = [&](glm::vec2 half, float sx, float sy, float z) {
    return origin + rotation * glm::vec3(sx * half.x, sy * half.y, z);
  };
  // The corners go round the face, so joining each to the next, and the last to the first, gives
  // its edges and no diagonal.
  const float sx[4] = {-1.0f, 1.0f, 1.0f, -1.0f};
  const float sy[4] = {-1.0f, -1.0f, 1.0f, 1.0f};
  std::array<std::pair<glm::vec3, glm::vec3>, 12> lines;
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    // Slots 0 to 3 hold the near face, 4 to 7 the far face and 8 to 11 the edges between them.
    lines[static_cast<std::size_t>(i)] = {world(nearHalf, sx[i], sy[i], near),
                                          world(nearHalf, sx[j], sy[j], near)};
    lines[static_cast<std::size_t>(4 + i)] = {world(farHalf, sx[i], sy[i], far),
                                              world(farHalf, sx[j], sy[j], far)};
    lines[static_cast<std::size_t>(8 + i)] = {world(nearHalf, sx[i], sy[i], near),
                                              world(farHalf, sx[i], sy[i], far)};
  }
  return lines;
}

void CameraFrustumGizmo::OnEnable() {
  if (eng::Gizmos* gizmos = eng::Gizmos::Current()) gizmos->Add(this, this);
}

void CameraFrustumGizmo::OnDisable() {
  if (eng::Gizmos* gizmos = eng::Gizmos::Existing()) gizmos->Remove(this);
}

void CameraFrustumGizmo::OnDrawGizmos(eng::Gizmos& gizmos) {
  if (!enableGizmos) return;
  gizmos.color = color;
  color.a = 1.0f;
  const eng::Camera* camera = GetGameObject()->GetComponent<eng::Camera>();
  if (!camera) return;
  for (const auto& [from, to] : CameraViewVolumeLines(*camera)) gizmos.DrawLine(from, to);
}
