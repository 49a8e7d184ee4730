/*
 * Schedules one delayed call that destroys the physics components and leaves the object itself in
 * the scene.
 */
#include "house/props/disable_my_bodies.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"

void DisableMyBodies::Start() {
  Invoke("RemoveBodies", kDelay, [this] { RemoveBodies(); });
}

void DisableMyBodies::RemoveBodies() {
  // The body is optional; the colliders go whether or not there is one.
  if (eng::Rigidbody* body = GetGameObject()->GetComponent<eng::Rigidbody>()) eng::Destroy(body);
  for (eng::Collider* c : GetGameObject()->GetComponentsInChildren<eng::Collider>(true)) eng::Destroy(c);
}
