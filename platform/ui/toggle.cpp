/*
 * Holds an on/off state, flips it on a left click while interactable, and enables the graphic to
 * match before listeners are told.
 */
#include "platform/ui/toggle.h"

#include "platform/ui/pointer_event_data.h"

namespace eng {

void Toggle::SetIsOn(bool on) {
  // Setting the current state again raises nothing.
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::SetGraphic(Graphic* g) {
  graphic_ = g;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic_.Get(); g && g->IsEnabled() != isOn_) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

}  // namespace eng
