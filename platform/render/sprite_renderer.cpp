#include "platform/render/sprite_renderer.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace eng {

Bounds SpriteRenderer::GetBounds() const {
  const Transform* t = GetTransform();
  if (!t) return Bounds();
  return Bounds(glm::vec3(0.0f), {size.x, size.y, 0.0f}).Transformed(t->GetLocalToWorldMatrix());
}

}  // namespace eng
