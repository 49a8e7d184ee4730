#pragma once
// A flat sprite in the object's XY plane, facing -Z, centred on the object's position. It draws
// the same Sprite handles as UI images (platform/ui/sprite.h), so one flipbook can drive either;
// its world size is the sprite's pixel size / pixelsPerUnit, before the object's scale.
#include <glm/vec4.hpp>

#include "platform/render/renderer.h"
#include "platform/ui/sprite.h"

namespace eng {

class SpriteRenderer : public Renderer {
  DW_COMPONENT(SpriteRenderer)

 public:
  RendererKind Kind() const override { return RendererKind::Sprite; }
  Bounds GetBounds() const override;
  // World size before scale (0 without a sprite).
  glm::vec2 GetSize() const;

  SpriteHandle sprite;  // nullptr draws nothing
  glm::vec4 color{1.0f};
  bool flipX = false;
  bool flipY = false;
};

}  // namespace eng
