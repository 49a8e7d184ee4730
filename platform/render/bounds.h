#pragma once
// An axis-aligned box given by its centre and half-size (extents).
#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/render/ray.h"

namespace eng {

struct Bounds {
  Bounds() = default;
  Bounds(const glm::vec3& c, const glm::vec3& size) : center(c), extents(size * 0.5f) {}
  static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max);

  glm::vec3 GetSize() const { return extents * 2.0f; }
  glm::vec3 GetMin() const { return center - extents; }
  glm::vec3 GetMax() const { return center + extents; }
  void SetMinMax(const glm::vec3& min, const glm::vec3& max);

  // Grows to hold the point / the other box.
  void Encapsulate(const glm::vec3& point);
  void Encapsulate(const Bounds& other);
  void Expand(float amount) { extents += glm::vec3(amount * 0.5f); }

  // Inclusive on the faces.
  bool Contains(const glm::vec3& point) const;
  bool Intersects(const Bounds& other) const;
  glm::vec3 ClosestPoint(const glm::vec3& point) const;
  // Distance along the ray to the box (0 when the origin is inside); empty on a miss.
  std::optional<float> IntersectRay(const Ray& ray) const;

  // The axis-aligned box around this box carried through an affine matrix.
  Bounds Transformed(const glm::mat4& m) const;

  friend bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
  }

  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};
};

}  // namespace eng
