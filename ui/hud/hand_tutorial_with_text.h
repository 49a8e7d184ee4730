#pragma once
// The pointing hand of the HUD's hints: an instance of the hand template whose `handRect` is placed
// on the button it points at.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/rect_transform.h"

class HandTutorialWithText : public eng::Component {
  DW_COMPONENT(HandTutorialWithText)

 public:
  eng::Ref<eng::RectTransform> handRect;

  // Screen position (the UI world space).
  void SetPositionOfHand(const glm::vec3& position);
  void SetPositionOfHandAnchorPosAddition(const glm::vec2& offset);
  // Degrees about Z.
  void SetAngleOfHand(float angle);
  void DisplayHand(bool display);
  void DestroyObj();
};
