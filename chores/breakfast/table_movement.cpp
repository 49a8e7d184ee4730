/*
 * The whole motion lives in the signed value of speed: Update turns the parent by it, while the
 * trigger handlers flip its sign or scale its size, so a reversal and a slowdown combine.
 */
#include "chores/breakfast/table_movement.h"

#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"

void TableMovement::Awake() {
  // OnTriggerEnter reaches this method through Invoke by name, so the two strings must match.
  RegisterMethod("MakeTextureChangeTrue", [this] { MakeTextureChangeTrue(); });
}

void TableMovement::Start() { myTrans = GetTransform()->GetParent(); }

void TableMovement::Update() {
  if (!myTrans) return;
  myTrans->Rotate(glm::vec3(0.0f, speed * eng::Time::DeltaTime(), 0.0f), eng::Transform::Space::Self);
}

void TableMovement::OnTriggerEnter(eng::Collider* other) {
  if (!other) return;
  const std::string& name = other->GetGameObject()->GetName();
  if (name == kDirectionTrigger && IsChangeDirectionEnabled) {
    speed = -speed;
    IsChangeDirectionEnabled = false;
    Invoke("MakeTextureChangeTrue", kDirectionCooldown);
  }
  if (name == kPerfectTrigger) {
    IsCenter = true;
    // 20 becomes 8 here, and OnTriggerExit multiplies it back to 20; a reversal in between keeps
    // its sign.
    speed /= kPerfectSlowdown;
  }
}

void TableMovement::OnTriggerExit(eng::Collider* other) {
  if (!other || other->GetGameObject()->GetName() != kPerfectTrigger) return;
  IsCenter = false;
  speed *= kPerfectSlowdown;
}
