#pragma once
// An axis-aligned rectangle in UI units: its lower-left corner and its size (y up).
#include <glm/vec2.hpp>

namespace eng {

struct UiRect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};

  UiRect() = default;
  UiRect(glm::vec2 lowerLeft, glm::vec2 extent) : min(lowerLeft), size(extent) {}
  UiRect(float x, float y, float width, float height) : min(x, y), size(width, height) {}

  glm::vec2 Max() const { return min + size; }
  glm::vec2 Center() const { return min + size * 0.5f; }
  float Width() const { return size.x; }
  float Height() const { return size.y; }
  // Edges included, so neighbouring rows both claim the line between them; the top-most wins.
  bool Contains(glm::vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
  // The overlap of two rectangles; an empty overlap has zero size.
  static UiRect Intersect(const UiRect& a, const UiRect& b) {
    glm::vec2 lo(a.min.x > b.min.x ? a.min.x : b.min.x, a.min.y > b.min.y ? a.min.y : b.min.y);
    glm::vec2 ha = a.Max(), hb = b.Max();
    glm::vec2 hi(ha.x < hb.x ? ha.x : hb.x, ha.y < hb.y ? ha.y : hb.y);
    glm::vec2 s = hi - lo;
    if (s.x < 0.0f) s.x = 0.0f;
    if (s.y < 0.0f) s.y = 0.0f;
    return UiRect(lo, s);
  }
  friend bool operator==(const UiRect& a, const UiRect& b) { return a.min == b.min && a.size == b.size; }
};

}  // namespace eng
