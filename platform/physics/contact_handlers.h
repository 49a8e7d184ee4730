#pragma once
// Contact callbacks. A component that implements these interfaces receives them at the fixed
// step (after the simulation step) while its object is active; like message callbacks they reach
// disabled components too, so a handler can re-enable its component. Each callback goes to the
// components of the collider's object and, when its attached rigidbody sits on another object,
// to that object's components as well.
//
// Triggers: a pair in which at least one collider is a trigger and at least one has an attached
// rigidbody (kinematic or dynamic). Collisions: two solid colliders, at least one on a dynamic
// rigidbody. Two colliders of the same rigidbody never pair.
// Per step: every exit first, then every enter, then every stay, each in a stable order.
// A collider that is disabled, deactivated or destroyed while in contact leaves silently (no exit).
// Exceptions from a callback are logged; the rest still run.
#include <vector>

#include <glm/vec3.hpp>

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // pointing from the other collider toward this one
  float separation = 0.0f;
};

struct Collision {
  Collider* collider = nullptr;  // the other collider
  Rigidbody* rigidbody = nullptr;
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  glm::vec3 relativeVelocity{0.0f};  // the other's velocity minus this one's
  std::vector<ContactPoint> contacts;
};

class ITriggerHandler {
 public:
  virtual ~ITriggerHandler() = default;
  virtual void OnTriggerEnter(Collider* other) {}
  virtual void OnTriggerStay(Collider* other) {}
  virtual void OnTriggerExit(Collider* other) {}
};

class ICollisionHandler {
 public:
  virtual ~ICollisionHandler() = default;
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnCollisionStay(const Collision& collision) {}
  virtual void OnCollisionExit(const Collision& collision) {}
};

}  // namespace eng
