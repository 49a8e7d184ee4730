/*
 * Captures two poses once and blends between them on demand, so later movement of the source
 * transforms has no effect.
 */
#include "house/cameras/lerp_camera_controller.h"

#include "platform/render/math_util.h"

// A null source leaves its pose at the origin with no rotation.
LerpCameraController::LerpCameraController(eng::Transform* from, eng::Transform* to, eng::Transform* t)
    : target(t) {
  if (from) {
    pfrom = from->GetPosition();
    rfrom = from->GetRotation();
  }
  if (to) {
    pto = to->GetPosition();
    rto = to->GetRotation();
  }
}

LerpCameraController::LerpCameraController(const glm::vec3& pf, const glm::vec3& pt, const glm::quat& rf,
                                           const glm::quat& rt, eng::Transform* t)
    : rfrom(rf), rto(rt), pfrom(pf), pto(pt), target(t) {}

void LerpCameraController::Lerp(float progress) {
  if (!target) return;
  // Progress outside 0 to 1 holds the nearer end pose: 1.2 gives the second.
  const float t = eng::Clamp01(progress);
  target->SetPosition(eng::Lerp(pfrom, pto, t));
  target->SetRotation(glm::slerp(rfrom, rto, t));
}
