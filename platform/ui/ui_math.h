#pragma once
// Small geometry shared by the rectangle, the canvas pass and the ray casts.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <cmath>

#include "platform/scene/transform.h"
#include "platform/ui/ui_rect.h"

namespace eng::ui_math {

// Translation, then rotation, then scale: the Transform's own local placement.
inline glm::mat4 LocalMatrix(const Transform* t) {
  glm::mat4 m = glm::mat4_cast(t->GetLocalRotation());
  const glm::vec3 s = t->GetLocalScale();
  m[0] *= s.x;
  m[1] *= s.y;
  m[2] *= s.z;
  m[3] = glm::vec4(t->GetLocalPosition(), 1.0f);
  return m;
}

// The point of the rectangle's plane under a screen point; false when the plane is seen edge-on
// or flattened (scale 0), so that no point maps.
inline bool ScreenToLocal(const glm::mat4& m, glm::vec2 screen, glm::vec2& local) {
  const float det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
  if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return false;
  const glm::vec2 d = screen - glm::vec2(m[3]);
  local = glm::vec2((m[1][1] * d.x - m[1][0] * d.y) / det, (-m[0][1] * d.x + m[0][0] * d.y) / det);
  return true;
}

// The screen-aligned box around a rectangle placed by `m`.
inline UiRect ScreenBox(const glm::mat4& m, const UiRect& r) {
  const glm::vec2 lo = r.min, hi = r.Max();
  const glm::vec2 pts[4] = {
      glm::vec2(m * glm::vec4(lo.x, lo.y, 0, 1)), glm::vec2(m * glm::vec4(lo.x, hi.y, 0, 1)),
      glm::vec2(m * glm::vec4(hi.x, hi.y, 0, 1)), glm::vec2(m * glm::vec4(hi.x, lo.y, 0, 1))};
  glm::vec2 a = pts[0], b = pts[0];
  for (const auto& p : pts) {
    a = glm::min(a, p);
    b = glm::max(b, p);
  }
  return UiRect(a, b - a);
}

}  // namespace eng::ui_math
