#include "ui/touch/custom_touch_button.h"

#include "platform/input/input.h"
#include "platform/ui/event_system.h"

void CustomTouchButton::OnPointerDown(eng::PointerEventData& eventData) {
  isHold = true;
  m_touchDownData = eventData.position;
  pointer_ = eventData.weak_from_this().lock();
  onTouchDown.Invoke(HoldData(eventData));
}

void CustomTouchButton::OnPointerUp(eng::PointerEventData& eventData) {
  EndHold();
  onTouchUp.Invoke(HoldData(eventData));
}

void CustomTouchButton::Update() {
  if (!isHold) return;
  if (!PressStillTracked()) {
    // The input lock dropped the press (or the finger vanished without a release): no up event will
    // come, so the hold must not go on reporting.
    EndHold();
    return;
  }
  const glm::vec2 position = PointerPosition();
  holdData.position = position;
  holdData.delta = position - m_touchDownData;
  onTouchHold.Invoke(holdData);
  m_touchDownData = position;
}

// A hold never survives an interruption; none of these report a release.
void CustomTouchButton::OnEnable() { EndHold(); }
void CustomTouchButton::OnDisable() { EndHold(); }
void CustomTouchButton::OnApplicationPause(bool) { EndHold(); }
void CustomTouchButton::OnDestroy() { EndHold(); }

void CustomTouchButton::EndHold() {
  isHold = false;
  pointer_.reset();
}

bool CustomTouchButton::PressStillTracked() const {
  if (!pointer_) return true;
  const eng::EventSystem* events = eng::EventSystem::Current();
  return events && events->IsEnabled() && events->GetPointer(pointer_->pointerId) == pointer_.get();
}

glm::vec2 CustomTouchButton::PointerPosition() const {
  if (pointer_) return pointer_->position;
  const glm::vec3 mouse = eng::Input::MousePosition();
  return {mouse.x, mouse.y};
}
