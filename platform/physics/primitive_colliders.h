#pragma once
// Box, sphere and capsule colliders: a primitive shape at `center` in the object's space.
//   Box      size along each axis, times the world scale of that axis
//   Sphere   radius times the largest world scale
//   Capsule  height (caps included) along `direction` (0 x, 1 y, 2 z) times that axis' scale;
//            radius times the larger scale of the other two axes
#include <glm/vec3.hpp>

#include "platform/physics/collider.h"

namespace eng {

class BoxCollider : public Collider {
  DW_COMPONENT(BoxCollider)

 public:
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};

  Bounds GetBounds() const override;
  ColliderShape Describe(const glm::vec3& lossyScale) const override;
  glm::vec3 GetWorldCenter() const override;
};

class SphereCollider : public Collider {
  DW_COMPONENT(SphereCollider)

 public:
  glm::vec3 center{0.0f};
  float radius = 0.5f;

  Bounds GetBounds() const override;
  ColliderShape Describe(const glm::vec3& lossyScale) const override;
  glm::vec3 GetWorldCenter() const override;
};

class CapsuleCollider : public Collider {
  DW_COMPONENT(CapsuleCollider)

 public:
  glm::vec3 center{0.0f};
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  Bounds GetBounds() const override;
  ColliderShape Describe(const glm::vec3& lossyScale) const override;
  glm::vec3 GetWorldCenter() const override;
};

}  // namespace eng
