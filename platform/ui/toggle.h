#pragma once
// An on/off widget: a click flips isOn and raises onValueChanged with the new state; the
// check-mark graphic is shown only while on.
#include "platform/ui/event_list.h"
#include "platform/ui/selectable.h"

namespace eng {

class Toggle final : public Selectable, public IPointerClickHandler {
  DW_COMPONENT(Toggle)

 public:
  EventList<bool> onValueChanged;

  bool GetIsOn() const { return isOn_; }
  // Raises onValueChanged when the state changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Graphic* GetGraphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* g);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnEnable() override { ShowGraphic(); }

 private:
  void ShowGraphic();
  bool isOn_ = true;
  Ref<Graphic> graphic_;
};

}  // namespace eng
