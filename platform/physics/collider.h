#pragma once
// The base of the physics shapes. A collider follows its object's transform, including the
// object's current world scale, and takes part in the physics world while it is enabled and its
// object active. isTrigger colliders report overlaps instead of blocking.
//
// A collider belongs to the nearest enabled Rigidbody on its object or above it (its attached
// rigidbody); without one it is static (it may still be moved: it follows its transform).
// Trigger and collision callbacks need a rigidbody on at least one side (ITriggerHandler,
// ICollisionHandler in contact_handlers.h).
#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/render/bounds.h"
#include "platform/scene/component.h"

namespace eng {

class Mesh;
class Rigidbody;

// What a collider asks the physics world to build, in world units (scale applied).
struct ColliderShape {
  enum class Kind { None, Box, Sphere, Capsule, Mesh, ConvexMesh };
  Kind kind = Kind::None;
  glm::vec3 halfExtents{0.0f};  // Box
  float radius = 0.0f;          // Sphere, Capsule
  float height = 0.0f;          // Capsule, caps included
  int axis = 1;                 // Capsule: 0 x, 1 y, 2 z
  const Mesh* mesh = nullptr;   // Mesh, ConvexMesh
  std::uint64_t meshId = 0;
  std::uint64_t meshGeometry = 0;
  glm::vec3 meshScale{1.0f};

  friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

class Collider : public Component {
 public:
  bool isTrigger = false;

  // The nearest enabled Rigidbody on this object or a parent; nullptr for a static collider.
  Rigidbody* GetAttachedRigidbody() const;
  // World-space box around the collider.
  virtual Bounds GetBounds() const = 0;
  // The shape for a world scale; the world places it at GetWorldCenter() with the object's rotation.
  virtual ColliderShape Describe(const glm::vec3& lossyScale) const = 0;
  virtual glm::vec3 GetWorldCenter() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
