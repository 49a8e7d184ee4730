#pragma once
// A predefined-button popup with a picture its users set (the element or the room shown).
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "ui/popups/my_popup_with_predefine_buttons.h"

class MyPopUPWithPredefineButtons1 : public MyPopUPWithPredefineButtons {
  DW_COMPONENT(MyPopUPWithPredefineButtons1)

 public:
  eng::Ref<eng::Image> image;
};
