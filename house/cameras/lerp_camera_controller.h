#pragma once
// Moves an object between two captured poses, for a cut-scene: Lerp(0) is the first pose, Lerp(1) the
// second, positions blended straight and rotations along the shorter arc. The target is a handle: a target
// that went away is left alone.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

class LerpCameraController {
 public:
  // Captures the world poses of `from` and `to` now.
  LerpCameraController(eng::Transform* from, eng::Transform* to, eng::Transform* target);
  LerpCameraController(const glm::vec3& pfrom, const glm::vec3& pto, const glm::quat& rfrom,
                       const glm::quat& rto, eng::Transform* target);

  glm::quat rfrom{1, 0, 0, 0}, rto{1, 0, 0, 0};
  glm::vec3 pfrom{0.0f}, pto{0.0f};
  eng::Ref<eng::Transform> target;

  void Lerp(float progress);
};
