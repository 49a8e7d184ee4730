/*
 * Forwards static calls to the current engine's physics world. Reads and queries go through
 * Existing and fall back to a default or an empty result when there is no world. Setters go
 * through Current, which asks the engine for the service and gives null only when there is no
 * engine.
 */
#include "platform/physics/physics.h"

#include "platform/physics/physics_world.h"

namespace eng {

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, std::uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
  PhysicsWorld* w = PhysicsWorld::Existing();
  if (!w) return std::nullopt;
  return w->Raycast(origin, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
  return Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, std::uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
  PhysicsWorld* w = PhysicsWorld::Existing();
  if (!w) return {};
  return w->RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

glm::vec3 Physics::GetGravity() {
  // Gravity can be read before a world exists; the caller then gets this fixed vector.
  PhysicsWorld* w = PhysicsWorld::Existing();
  return w ? w->GetGravity() : glm::vec3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const glm::vec3& gravity) {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->SetGravity(gravity);
}

bool Physics::GetQueriesHitTriggers() {
  PhysicsWorld* w = PhysicsWorld::Existing();
  return w ? w->queriesHitTriggers : true;
}

void Physics::SetQueriesHitTriggers(bool hit) {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->queriesHitTriggers = hit;
}

void Physics::SyncTransforms() {
  // Without a world nothing has been registered, so there is nothing to place and the call does
  // nothing.
  if (PhysicsWorld* w = PhysicsWorld::Existing()) w->SyncTransforms();
}

}  // namespace eng
