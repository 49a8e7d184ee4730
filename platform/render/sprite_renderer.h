#pragma once
// A flat sprite in the object's XY plane, facing -Z, centred on the object's position (pivot at
// the centre). `sprite` names the image; `size` is its world size before the object's scale.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/renderer.h"

namespace eng {

class SpriteRenderer : public Renderer {
  DW_COMPONENT(SpriteRenderer)

 public:
  RendererKind Kind() const override { return RendererKind::Sprite; }
  Bounds GetBounds() const override;

  std::string sprite;  // image name ("" draws nothing)
  glm::vec4 color{1.0f};
  glm::vec2 size{1.0f};
  bool flipX = false;
  bool flipY = false;
};

}  // namespace eng
