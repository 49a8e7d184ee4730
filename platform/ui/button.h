#pragma once
// A pressable widget: a click (press and release on it) raises onClick while it is interactable.
#include "platform/ui/event_list.h"
#include "platform/ui/selectable.h"

namespace eng {

class Button : public Selectable, public IPointerClickHandler {
  DW_COMPONENT(Button)

 public:
  EventList<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  // Raises onClick as a click does, when active and interactable; false when it did not.
  bool Press();
};

}  // namespace eng
