/*
 * Estimates the world-space box of a text block from its line count, longest line and anchor.
 */
#include "platform/render/text_mesh.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace eng {

Bounds TextMesh::GetBounds() const {
  const Transform* t = GetTransform();
  if (!t) return Bounds();
  int lines = 1, longest = 0, current = 0;
  for (char c : text) {
    if (c == '\n') {
      ++lines;
      current = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {  // count code points, not bytes
      longest = std::max(longest, ++current);
    }
  }
  // Three lines of height 1 at spacing 1.5 give 1 + 2 * 1.5 = 4.
  const float h = LineHeight() * (1.0f + (lines - 1) * lineSpacing);
  const float w = LineHeight() * 0.6f * static_cast<float>(longest);
  // Relies on the anchors being numbered row by row, three to a row: value 5 gives fx 1 and fy
  // 0.5, so the centre is (-w/2, 0).
  const int a = static_cast<int>(anchor);
  const float fx = (a % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
  const float fy = (a / 3) * 0.5f;  // 0 upper, 0.5 middle, 1 lower
  const glm::vec3 center(w * (0.5f - fx), h * (fy - 0.5f), 0.0f);
  return Bounds(center, {w, h, 0.0f}).Transformed(t->GetLocalToWorldMatrix());
}

}  // namespace eng
