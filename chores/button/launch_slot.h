#pragma once
// Puts a launch button on its bottom-bar slot: the slot's button and icon, the slot kind's two
// sprites, the cool-down ring with its countdown text (hidden until a cool-down runs), and the pulse
// shown once the button is ready.
#include <string>

#include "ui/hud/bottom_button_layout.h"

class ChoresButton;

namespace LaunchSlot {

// Wires an existing button onto its slot.
bool Wire(ChoresButton& button, eng::Transform& slot, BottomButtonLayout& bar,
          BottomButtonLayout::ButtonType kind);

// Finds `slotName` under the bottom bar and adds a wired T there; null when there is no such slot.
template <class T>
T* Attach(BottomButtonLayout* bar, const std::string& slotName, BottomButtonLayout::ButtonType kind) {
  eng::Transform* slot = bar ? bar->GetTransform()->Find(slotName) : nullptr;
  if (!slot) return nullptr;
  T* button = slot->GetGameObject()->template AddComponent<T>();
  Wire(*button, *slot, *bar, kind);
  return button;
}

}  // namespace LaunchSlot
