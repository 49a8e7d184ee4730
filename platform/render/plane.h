#pragma once
// An infinite plane: points p with dot(normal, p) + distance == 0.
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "platform/render/ray.h"

namespace eng {

struct Plane {
  Plane() = default;
  // Through `point`, facing `normal` (normalised).
  Plane(const glm::vec3& n, const glm::vec3& point)
      : normal(glm::normalize(n)), distance(-glm::dot(normal, point)) {}

  float GetDistanceToPoint(const glm::vec3& p) const { return glm::dot(normal, p) + distance; }
  bool GetSide(const glm::vec3& p) const { return GetDistanceToPoint(p) > 0.0f; }
  glm::vec3 ClosestPointOnPlane(const glm::vec3& p) const { return p - normal * GetDistanceToPoint(p); }

  // Distance along the ray to the plane. False when the ray is parallel or the plane lies
  // behind it (then `enter` is the distance backwards, or 0 when parallel).
  bool Raycast(const Ray& ray, float& enter) const {
    const float vdot = glm::dot(ray.direction, normal);
    const float ndot = -glm::dot(ray.origin, normal) - distance;
    if (std::abs(vdot) < 1e-9f) {
      enter = 0.0f;
      return false;
    }
    enter = ndot / vdot;
    return enter > 0.0f;
  }

  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  float distance = 0.0f;
};

}  // namespace eng
