/*
 * Stores a line's points and answers questions about its shape. World positions and bounds both
 * build on GetPosition, so its range check covers them, and the object's transform is applied only
 * when the points are in local space.
 */
#include "platform/render/line_renderer.h"

#include "platform/log/log.h"
#include "platform/render/math_util.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace eng {

void LineRenderer::SetPositionCount(int count) {
  if (count < 0) count = 0;
  // Taken before the resize as the value for new points: growing (A, B) to four gives A, B, B, B.
  const glm::vec3 fill = positions_.empty() ? glm::vec3(0.0f) : positions_.back();
  positions_.resize(count, fill);
}

void LineRenderer::SetPosition(int index, const glm::vec3& p) {
  if (index < 0 || index >= PositionCount()) {
    Log::Error("LineRenderer on \"{0}\": position {1} is outside 0..{2}", GetName(), index,
               PositionCount() - 1);
    return;
  }
  positions_[index] = p;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) {
    Log::Error("LineRenderer on \"{0}\": position {1} is outside 0..{2}", GetName(), index,
               PositionCount() - 1);
    return glm::vec3(0.0f);
  }
  return positions_[index];
}

glm::vec3 LineRenderer::GetWorldPosition(int index) const {
  const glm::vec3 p = GetPosition(index);
  if (useWorldSpace || !GetTransform()) return p;
  return GetTransform()->TransformPoint(p);
}

float LineRenderer::WidthAt(float t) const { return Lerp(startWidth, endWidth, t) * widthMultiplier; }
glm::vec4 LineRenderer::ColorAt(float t) const { return Lerp(startColor, endColor, t); }

Bounds LineRenderer::GetBounds() const {
  // Without points the box has no size and sits at the object's position.
  if (positions_.empty()) return Bounds(GetTransform() ? GetTransform()->GetPosition() : glm::vec3(0.0f), {});
  Bounds b(GetWorldPosition(0), glm::vec3(0.0f));
  for (int i = 1; i < PositionCount(); ++i) b.Encapsulate(GetWorldPosition(i));
  // Expand adds half its amount to each side, so a width of 0.2 pushes every face out by 0.1. The
  // larger end width covers all widths between.
  b.Expand(std::max(startWidth, endWidth) * widthMultiplier);
  return b;
}

}  // namespace eng
