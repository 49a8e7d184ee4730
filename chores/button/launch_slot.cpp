/*
 * Builds the cool-down ring, the countdown and the light sweep under a bar slot and stores them in
 * the button's fields, through which ChoresButton drives them later. Ring, sweep and pulse all
 * start switched off, so nothing shows before the button's first timer update. Call it once per
 * slot, because each call adds a new set of children.
 */
#include "chores/button/launch_slot.h"

#include <glm/gtc/quaternion.hpp>
#include "chores/button/chores_button.h"
#include "platform/ui/button.h"

#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"
#include "ui/effects/attention_loops.h"

namespace LaunchSlot {

bool Wire(ChoresButton& button, eng::Transform& slot, BottomButtonLayout& bar,
          BottomButtonLayout::ButtonType kind) {
  button.button = slot.GetGameObject()->GetComponent<eng::Button>();
  if (eng::Transform* icon = slot.Find("Icon"))
    button.icon = icon->GetGameObject()->GetComponent<eng::Image>();
  button.bottomButtonLayout = &bar;
  // The loop runs to the end, so the last item of a kind wins if there are several; with none, the
  // button keeps the sprites it had.
  for (const BottomButtonLayout::BtnItem& item : bar.btnItems) {
    if (item.buttonType != kind) continue;
    button.activeSprite = item.activeSprite;
    button.disableSprite = item.disableSprite;
  }
  eng::RectTransform* ring = eng::CreateUiObject("Progress", &slot);
  ring->Set(glm::vec2(0.5f, 1.0f), glm::vec2(0.5f, 1.0f), glm::vec2(0.5f, 1.0f), glm::vec2(0.0f, -12.0f),
            glm::vec2(110.0f));
  auto* fill = ring->GetGameObject()->AddComponent<eng::Image>();
  fill->SetColor(glm::vec4(0.1f, 0.1f, 0.1f, 0.6f));
  // A ring swept round from the top as the cool-down runs out.
  fill->SetType(eng::ImageType::Filled);
  fill->SetFillMethod(eng::FillMethod::Radial360);
  fill->SetFillOrigin(eng::Image::kOriginTop);
  // Starts empty; ChoresButton::Update eases the fill up from here.
  fill->SetFillAmount(0.0f);
  // The ring, plate, text and sweep lie over the slot, so each is taken out of raycasts to leave
  // the press to the slot's own button.
  fill->SetRaycastTarget(false);
  // The seconds left on a dark plate of their own, legible over the button and the sweep alike.
  eng::RectTransform* plate = eng::CreateUiObject("TimerPlate", ring->GetTransform());
  plate->SetSizeDelta(glm::vec2(96.0f, 48.0f));
  auto* plateImage = plate->GetGameObject()->AddComponent<eng::Image>();
  plateImage->SetColor(glm::vec4(0.08f, 0.08f, 0.1f, 0.8f));
  plateImage->SetRaycastTarget(false);
  eng::RectTransform* timer = eng::CreateUiObject("Timer", ring->GetTransform());
  // 4 units smaller than the plate both ways, which leaves a narrow margin round the digits.
  timer->SetSizeDelta(glm::vec2(92.0f, 44.0f));
  auto* text = timer->GetGameObject()->AddComponent<eng::Text>();
  text->SetFontSize(32);
  text->FitWithin(18);
  text->SetAlignment(eng::TextAnchor::MiddleCenter);
  text->SetRaycastTarget(false);
  // The plate and the timer text are children of the ring, so switching this one object shows or
  // hides the whole countdown.
  button.progressObj = ring->GetGameObject();
  button.progressImage = fill;
  button.timerText = text;
  ring->GetGameObject()->SetActive(false);
  // The sweep of light while ready, kept inside the button.
  if (!slot.GetGameObject()->GetComponent<eng::RectMask2D>())
    slot.GetGameObject()->AddComponent<eng::RectMask2D>();
  eng::RectTransform* shine = eng::CreateUiObject("Shine", &slot);
  // A strip 50 wide and 260 tall, tilted by 20 degrees below. It waits 600 to the left of the
  // centre, and the mask cuts off whatever lies outside the slot.
  shine->Set(glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(-600.0f, 0.0f),
             glm::vec2(50.0f, 260.0f));
  shine->GetTransform()->SetLocalRotation(glm::angleAxis(glm::radians(20.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
  auto* light = shine->GetGameObject()->AddComponent<eng::Image>();
  light->SetColor(glm::vec4(1.0f, 1.0f, 1.0f, 0.35f));
  light->SetRaycastTarget(false);
  shine->GetGameObject()->AddComponent<ShineOnButton>();
  shine->GetGameObject()->SetActive(false);
  // ChoresButton turns this object on when it becomes ready and off again in SetNotReady.
  button.shine = shine->GetGameObject();
  auto* pulse = slot.GetGameObject()->AddComponent<PumpingEffect>();
  pulse->SetEnabled(false);  // the first UpdateTimer decides
  button.pumpingEffect = pulse;
  // Also true when the slot has no Icon child; the icon field is then left as it was, and the
  // button tests it before use.
  return true;
}

}  // namespace LaunchSlot
