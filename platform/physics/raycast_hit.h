#pragma once
// What a ray cast found. The pointers are for use within the call that got the hit (keep a
// Ref<Collider> to hold on to it).
#include <glm/vec3.hpp>

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;  // the collider's object
  Rigidbody* rigidbody = nullptr;    // the collider's attached rigidbody, or nullptr
  Transform* transform = nullptr;    // the collider's transform
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // of the surface hit, facing the ray
  float distance = 0.0f;
  int triangleIndex = -1;  // mesh colliders: the triangle hit (its indices start at 3 x this)
};

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace eng
