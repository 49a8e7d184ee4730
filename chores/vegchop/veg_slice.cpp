/*
 * Frees the slice's rigidbody on start, pushes and spins it along one random horizontal direction,
 * and later makes it kinematic again.
 */
#include "chores/vegchop/veg_slice.h"

#include <glm/vec3.hpp>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/time/random.h"

void VegSlice::Start() {
  myBody = GetGameObject()->GetComponent<eng::Rigidbody>();
  if (!myBody) return;
  const float a = static_cast<float>(eng::Random::Range(70, 110));
  // Has to come before the push, because a kinematic body does not respond to forces.
  myBody->SetKinematic(false);
  eng::Transform* t = GetTransform();
  const glm::vec3 forward = t->Forward();
  const glm::vec3 d(forward.x + eng::Random::Range(-0.5f, 0.2f), 0.0f,
                    forward.z + eng::Random::Range(-0.2f, 0.2f));
  myBody->AddForce(d * a, eng::ForceMode::Force);
  glm::vec3 euler = t->GetEulerAngles();
  euler.y = static_cast<float>(eng::Random::Range(0, 360));
  t->SetEulerAngles(euler);
  myBody->AddTorque(d * a, eng::ForceMode::Force);
  // The delayed call holds a Ref, so a slice destroyed before the delay ends is skipped.
  eng::Ref<eng::Rigidbody> body = myBody;
  Invoke("MakeKinematic", kSettleSeconds, [body] {
    if (body) body->SetKinematic(true);
  });
}
