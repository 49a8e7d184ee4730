#pragma once
// A button of a popup: the clickable button and its label (the label may be absent).
#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace MyPopupUtility {

class MyPopupButton : public eng::Component {
  DW_COMPONENT(MyPopupButton)

 public:
  // Kept for templates that want to hang something on the button; the popup does not read it.
  std::function<void()> action;
  eng::Ref<eng::Button> button;
  eng::Ref<eng::Text> text;
};

}  // namespace MyPopupUtility
