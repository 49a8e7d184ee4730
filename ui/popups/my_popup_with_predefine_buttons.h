#pragma once
// A popup whose buttons are laid out in its template: each fill binds the i-th entry to the i-th
// predefined button (label, run-time click listener) without the press pop. Buttons beyond the
// entries keep their authored state. The clean-up after a hide clears the run-time listeners of
// the bound buttons and keeps the buttons, so the popup can be shown again.
#include <vector>

#include "platform/scene/ref.h"
#include "ui/popups/my_popup.h"
#include "ui/popups/my_popup_button_extend.h"

class MyPopUPWithPredefineButtons : public MyPopupUtility::MyPopUP {
  DW_COMPONENT(MyPopUPWithPredefineButtons)

 public:
  std::vector<eng::Ref<MyPopupButtonExtend>> buttons;

  // More entries than predefined buttons: the extra entries are logged and left out.
  void DisplayIt() override;

 protected:
  void ReleaseButtons() override;
};
