/*
 * Each call that moves, turns or shows the hand goes through `handRect` and does nothing when that
 * reference is empty.
 */
#include "ui/hud/hand_tutorial_with_text.h"

#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"

void HandTutorialWithText::SetPositionOfHand(const glm::vec3& position) {
  if (eng::RectTransform* rect = handRect.Get()) rect->SetPosition(position);
}

// Adds to the current anchored position, so repeated calls accumulate.
void HandTutorialWithText::SetPositionOfHandAnchorPosAddition(const glm::vec2& offset) {
  if (eng::RectTransform* rect = handRect.Get())
    rect->SetAnchoredPosition(rect->GetAnchoredPosition() + offset);
}

void HandTutorialWithText::SetAngleOfHand(float angle) {
  if (eng::RectTransform* rect = handRect.Get()) {
    rect->GetTransform()->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, angle));
  }
}

void HandTutorialWithText::DisplayHand(bool display) {
  if (eng::RectTransform* rect = handRect.Get()) rect->GetGameObject()->SetActive(display);
}

// Removes the object that carries this component, whether or not `handRect` is set.
void HandTutorialWithText::DestroyObj() { eng::Destroy(GetGameObject()); }
