#pragma once
// Assembles a popup's message and buttons; the setters chain:
//
//   popup->Display(PopupBuilder::GetBuilder().SetMessage("Are you sure ?")
//                      .SetButton("Yes", onYes).SetButton("No", onNo).Build());
//
// Build freezes the buttons added so far (and empties the list being assembled); a builder that
// was never built shows its message with no buttons.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/popups/popup_buttons_data.h"

namespace MyPopupUtility {

class PopupBuilder {
 public:
  std::string message;
  // Set by Build; empty until then.
  std::optional<std::vector<PopupButtonsData>> m_btns;
  std::vector<PopupButtonsData> btnList;

  static PopupBuilder GetBuilder() { return PopupBuilder(); }

  PopupBuilder& SetMessage(std::string text);
  PopupBuilder& SetButton(std::string name, std::function<void(MyPopUP*)> act);
  PopupBuilder& Build();

  const std::string& GetMessage() const { return message; }
  // The frozen buttons; empty before Build.
  std::vector<PopupButtonsData> GetBtnDatas() const;
};

}  // namespace MyPopupUtility
