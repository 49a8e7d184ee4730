#pragma once
// The per-engine physics world over Bullet. Made on first use (a collider or rigidbody becoming
// enabled, a query); hooks Step() to the engine's Physics phase, once per fixed step after the
// components' FixedUpdate.
//
// How components map onto Bullet objects:
//   a static collider (no attached rigidbody)       a static object, moved when its transform moves
//   a collider of a kinematic rigidbody, or a
//   trigger collider of any rigidbody               a kinematic object following its transform
//   the solid colliders of a dynamic rigidbody      one dynamic body with a compound shape
// Static objects never pair with each other.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/raycast_hit.h"
#include "platform/scene/engine.h"

namespace eng {

class Collider;
class Rigidbody;

class PhysicsWorld : public EngineService {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;

  static PhysicsWorld* Current();
  static PhysicsWorld* Existing();

  void Add(Collider* c);
  void Remove(Collider* c);
  void Add(Rigidbody* r);
  void Remove(Rigidbody* r);

  // One simulation step of `seconds`, then the contact callbacks.
  void Step(float seconds);
  void SyncTransforms();

  std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                    std::uint32_t layerMask, QueryTriggerInteraction triggers);
  std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                     std::uint32_t layerMask, QueryTriggerInteraction triggers);

  glm::vec3 GetGravity() const { return gravity_; }
  void SetGravity(const glm::vec3& g);
  bool queriesHitTriggers = true;

  // Bullet objects in the world (tests and diagnostics).
  int ObjectCount() const;

 private:
  struct Impl;
  Engine& engine_;
  int hook_ = 0;
  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
