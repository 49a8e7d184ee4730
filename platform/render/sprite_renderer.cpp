/*
 * Works out a sprite's unscaled size from its pixels, and from that its world-space box.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace eng {

glm::vec2 SpriteRenderer::GetSize() const {
  if (!sprite || sprite->pixelsPerUnit <= 0.0f) return glm::vec2(0.0f);
  // For example, 128 pixels at 100 per unit give 1.28 units.
  return sprite->size / sprite->pixelsPerUnit;
}

Bounds SpriteRenderer::GetBounds() const {
  const Transform* t = GetTransform();
  if (!t) return Bounds();
  const glm::vec2 s = GetSize();
  return Bounds(glm::vec3(0.0f), {s.x, s.y, 0.0f}).Transformed(t->GetLocalToWorldMatrix());
}

}  // namespace eng
