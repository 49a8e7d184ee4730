#pragma once
// Text placed in the 3D scene, facing along the object's -Z (toward a camera looking +Z), drawn
// in the DejaVu font. characterSize is the world height of one line at fontSize 10 (the size scales
// it linearly); anchor picks the point of the text block that sits at the object's position.
#include <string>

#include <glm/vec4.hpp>

#include "platform/render/renderer.h"
#include "platform/ui/text_anchor.h"

namespace eng {

enum class TextAlignment { Left, Center, Right };

class TextMesh : public Renderer {
  DW_COMPONENT(TextMesh)

 public:
  RendererKind Kind() const override { return RendererKind::Text; }
  // An estimate (0.6 of the line height per character), enough for culling and layout checks.
  Bounds GetBounds() const override;

  std::string text;
  glm::vec4 color{1.0f};
  int fontSize = 10;
  float characterSize = 1.0f;
  float lineSpacing = 1.0f;
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;

  // World height of one line before the object's scale.
  float LineHeight() const { return characterSize * static_cast<float>(fontSize) / 10.0f; }
};

}  // namespace eng
