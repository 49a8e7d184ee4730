#pragma once
// The floating "+amount" text of a purchase or an auto-cash tap. Its creator instantiates it from a
// template, sets `message` at once, and leaves it: at its start it drifts by `moveDistance` over
// `moveTime`, shows `message` in its text, fades the text's alpha to `color`'s over `colorTime` and,
// when the fade ends, destroys its own object.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "platform/scene/component.h"

class AddEffect : public eng::Component {
  DW_COMPONENT(AddEffect)

 public:
  float moveTime = 1.0f;
  glm::vec2 moveDistance{0.0f, 200.0f};
  float colorTime = 1.0f;
  // Only the alpha is used: the text fades to it.
  glm::vec4 color{1.0f, 1.0f, 1.0f, 0.0f};
  std::string message;

  void Start() override;
};
