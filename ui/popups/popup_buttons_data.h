#pragma once
// One button of a popup: its label and what a press does with the popup.
#include <functional>
#include <string>

namespace MyPopupUtility {

class MyPopUP;

struct PopupButtonsData {
  std::string buttonText;
  // Receives the popup whose button was pressed; may be empty. It decides whether the popup hides.
  std::function<void(MyPopUP*)> action;
};

}  // namespace MyPopupUtility
