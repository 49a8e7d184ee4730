/*
 * Box arithmetic on a centre and half-size. Growing goes through corner form: each Encapsulate
 * reads min and max, widens them and lets SetMinMax convert back. The queries test against the
 * same corners, and nothing sorts a min that exceeds its max, so callers pass them in order.
 */
#include "platform/render/bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>

namespace eng {

Bounds Bounds::FromMinMax(const glm::vec3& min, const glm::vec3& max) {
  Bounds b;
  b.SetMinMax(min, max);
  return b;
}

void Bounds::SetMinMax(const glm::vec3& min, const glm::vec3& max) {
  extents = (max - min) * 0.5f;
  center = min + extents;
}

void Bounds::Encapsulate(const glm::vec3& point) {
  SetMinMax(glm::min(GetMin(), point), glm::max(GetMax(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
  SetMinMax(glm::min(GetMin(), other.GetMin()), glm::max(GetMax(), other.GetMax()));
}

bool Bounds::Contains(const glm::vec3& p) const {
  const glm::vec3 lo = GetMin(), hi = GetMax();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
  const glm::vec3 a0 = GetMin(), a1 = GetMax(), b0 = o.GetMin(), b1 = o.GetMax();
  return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

glm::vec3 Bounds::ClosestPoint(const glm::vec3& p) const { return glm::clamp(p, GetMin(), GetMax()); }

std::optional<float> Bounds::IntersectRay(const Ray& ray) const {
  const glm::vec3 lo = GetMin(), hi = GetMax();
  float tmin = 0.0f;
  float tmax = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    const float o = ray.origin[i], d = ray.direction[i];
    // A ray parallel to this pair of faces can't be divided by d; it misses unless the origin
    // already lies between them.
    if (std::abs(d) < 1e-12f) {
      if (o < lo[i] || o > hi[i]) return std::nullopt;
      continue;
    }
    // Where the ray crosses the two faces: for faces at 2 and 4, origin 0 and direction 1, t is 2
    // and 4. A negative direction meets the high face first, hence the swap.
    float t0 = (lo[i] - o) / d, t1 = (hi[i] - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    tmin = std::max(tmin, t0);
    tmax = std::min(tmax, t1);
    if (tmin > tmax) return std::nullopt;
  }
  return tmin;
}

Bounds Bounds::Transformed(const glm::mat4& m) const {
  const glm::vec3 c = glm::vec3(m * glm::vec4(center, 1.0f));
  glm::vec3 e(0.0f);
  // Absolute values add up each half-axis's reach, so a quarter turn about z swaps extents (1, 2,
  // 3) to (2, 1, 3).
  for (int col = 0; col < 3; ++col)
    for (int row = 0; row < 3; ++row) e[row] += std::abs(m[col][row]) * extents[col];
  Bounds b;
  b.center = c;
  b.extents = e;
  return b;
}

}  // namespace eng
