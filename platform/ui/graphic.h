#pragma once
// The base of everything a canvas draws: a colour, whether it takes the pointer, and its
// rectangle. The canvas pass lists graphics in drawing order (parents before children, earlier
// siblings before later ones); the top-most raycast target under the pointer receives it.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/scene/component.h"

namespace eng {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  // Tells the canvas pass its lists may point here no more (an object freed between frames).
  ~Graphic() override;

  glm::vec4 GetColor() const { return color_; }
  void SetColor(const glm::vec4& c) { color_ = c; }
  bool GetRaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }

  // The object's RectTransform (added on first use when missing).
  RectTransform* GetRectTransform() const;
  Canvas* GetCanvas() const;

  // The colour a selectable multiplies in to show its state (white when none does).
  glm::vec4 GetTint() const { return tint_; }
  void SetTint(const glm::vec4& t) { tint_ = t; }

  // The size the graphic asks for when a layout sizes it to its content; negative: no opinion.
  virtual glm::vec2 GetPreferredSize() const { return glm::vec2(-1.0f); }

  // Gives the object its RectTransform (a graphic needs a rectangle to be drawn in).
  void Awake() override;

 protected:
  glm::vec4 color_{1.0f};
  glm::vec4 tint_{1.0f};
  bool raycastTarget_ = true;
};

}  // namespace eng
