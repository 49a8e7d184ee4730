/*
 * Finds the rigidbody a collider belongs to and keeps the collider registered with the physics
 * world between OnEnable and OnDisable.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace eng {

Rigidbody* Collider::GetAttachedRigidbody() const {
  for (const GameObject* o = GetGameObject(); o; o = o->GetParent()) {
    // Walked for every collider at every sync: no allocation here.
    for (const auto& comp : o->Components()) {
      auto* r = dynamic_cast<Rigidbody*>(comp.get());
      // A disabled or dying body does not end the search; the walk goes on to the parents.
      if (r && r->IsEnabled() && !r->IsDestroying()) return r;
    }
  }
  return nullptr;
}

glm::vec3 Collider::GetWorldCenter() const {
  // Without a transform the centre is the origin.
  return GetTransform() ? GetTransform()->GetPosition() : glm::vec3(0.0f);
}

void Collider::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->Add(this);
}

void Collider::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Remove(this);
}

}  // namespace eng
