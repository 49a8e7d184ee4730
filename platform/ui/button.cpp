/*
 * Turns a left click, or a direct call to Press, into onClick while the button is active and
 * interactable.
 */
#include "platform/ui/button.h"

#include "platform/ui/pointer_event_data.h"

namespace eng {

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  Press();
}

bool Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

}  // namespace eng
