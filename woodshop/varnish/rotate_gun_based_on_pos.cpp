/*
 * Re-aims the gun each frame, starting from the angles stored at Start, so the tilt does not add
 * up over frames.
 */
#include "woodshop/varnish/rotate_gun_based_on_pos.h"

#include "platform/render/math_util.h"
#include "platform/scene/transform.h"

void RotateGunBasedOnPos::Start() { defaultAngle = GetTransform()->GetLocalEulerAngles(); }

void RotateGunBasedOnPos::Update() {
  eng::Transform* t = GetTransform();
  const glm::vec3 p = t->GetPosition();
  const float pitch =
      eng::Lerp(pitchValues.x, pitchValues.y, eng::InverseLerp(screenHeight.x, screenHeight.y, p.y));
  // With the range -1 to 1, x = 0 gives 0.5, halfway between the two yaw angles.
  const float yaw = eng::Lerp(yawValues.x, yawValues.y, eng::InverseLerp(screenWidth.x, screenWidth.y, p.x));
  t->SetLocalEulerAngles(defaultAngle + glm::vec3(pitch, yaw, 0.0f));
}
