/*
 * Turns collider settings and a transform's world scale into shapes and bounding boxes in world
 * units. Describe applies scale and the size floor, and each GetBounds starts from its result, so
 * bounds and shape agree on size. The transform then adds only rotation and the transformed
 * centre.
 */
#include "platform/physics/primitive_colliders.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "platform/render/math_util.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace eng {

namespace {

// Floor for sizes, so a zero size or a flattened scale still leaves a shape with some thickness.
constexpr float kMinSize = 1e-4f;

// Scale stays 1 because Describe has already multiplied it into the size; using the lossy scale
// here would apply it twice.
glm::mat4 RigidMatrix(const Transform* t, const glm::vec3& worldCenter) {
  return TRS(worldCenter, t->GetRotation(), glm::vec3(1.0f));
}

}  // namespace

// ---------------------------------------------------------------- box

ColliderShape BoxCollider::Describe(const glm::vec3& s) const {
  ColliderShape d;
  d.kind = ColliderShape::Kind::Box;
  // The absolute value lets a mirrored scale work: size 2 at scale -3 gives a half extent of 3.
  d.halfExtents = glm::max(glm::abs(size * s) * 0.5f, glm::vec3(kMinSize));
  return d;
}

glm::vec3 BoxCollider::GetWorldCenter() const { return GetTransform()->TransformPoint(center); }

Bounds BoxCollider::GetBounds() const {
  const Transform* t = GetTransform();
  const ColliderShape d = Describe(t->GetLossyScale());
  return Bounds(glm::vec3(0.0f), d.halfExtents * 2.0f).Transformed(RigidMatrix(t, GetWorldCenter()));
}

// ---------------------------------------------------------------- sphere

ColliderShape SphereCollider::Describe(const glm::vec3& s) const {
  ColliderShape d;
  d.kind = ColliderShape::Kind::Sphere;
  const glm::vec3 a = glm::abs(s);
  d.radius = std::max(std::abs(radius) * std::max({a.x, a.y, a.z}), kMinSize);
  return d;
}

glm::vec3 SphereCollider::GetWorldCenter() const { return GetTransform()->TransformPoint(center); }

Bounds SphereCollider::GetBounds() const {
  const float r = Describe(GetTransform()->GetLossyScale()).radius;
  // Rotation cannot change a sphere's box, so the centre and the full width, twice the radius, are
  // enough.
  return Bounds(GetWorldCenter(), glm::vec3(2.0f * r));
}

// ---------------------------------------------------------------- capsule

ColliderShape CapsuleCollider::Describe(const glm::vec3& s) const {
  ColliderShape d;
  d.kind = ColliderShape::Kind::Capsule;
  // An out-of-range direction falls back to y, which also keeps the indexing below within the
  // vector.
  d.axis = direction < 0 || direction > 2 ? 1 : direction;
  const glm::vec3 a = glm::abs(s);
  const float across = std::max(a[(d.axis + 1) % 3], a[(d.axis + 2) % 3]);
  d.radius = std::max(std::abs(radius) * across, kMinSize);
  // Height includes the caps, so it cannot be less than two radii: radius 0.5 and height 2 along y
  // at scale (3, 1, 1) give radius 1.5 and height 3.
  d.height = std::max(std::abs(height) * a[d.axis], 2.0f * d.radius);
  return d;
}

glm::vec3 CapsuleCollider::GetWorldCenter() const { return GetTransform()->TransformPoint(center); }

Bounds CapsuleCollider::GetBounds() const {
  const Transform* t = GetTransform();
  const ColliderShape d = Describe(t->GetLossyScale());
  glm::vec3 size(2.0f * d.radius);
  size[d.axis] = d.height;
  return Bounds(glm::vec3(0.0f), size).Transformed(RigidMatrix(t, GetWorldCenter()));
}

}  // namespace eng
