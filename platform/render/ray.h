#pragma once
// A half-line: an origin and a unit direction.
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace eng {

struct Ray {
  Ray() = default;
  // The direction is normalised (a zero direction stays zero).
  Ray(const glm::vec3& o, const glm::vec3& d) : origin(o), direction(Normalised(d)) {}

  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};

 private:
  static glm::vec3 Normalised(const glm::vec3& d) {
    const float len = glm::length(d);
    return len > 0.0f ? d / len : glm::vec3(0.0f);
  }
};

}  // namespace eng
