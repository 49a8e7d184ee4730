/*
 * Collects a message and button entries through chained setters; Build moves the entries into
 * m_btns, which GetBtnDatas copies out.
 */
#include "ui/popups/popup_builder.h"

namespace MyPopupUtility {

PopupBuilder& PopupBuilder::SetMessage(std::string text) {
  message = std::move(text);
  return *this;
}

PopupBuilder& PopupBuilder::SetButton(std::string name, std::function<void(MyPopUP*)> act) {
  btnList.push_back(PopupButtonsData{std::move(name), std::move(act)});
  return *this;
}

PopupBuilder& PopupBuilder::Build() {
  m_btns = std::move(btnList);
  // A moved-from vector is valid but not guaranteed empty, hence the clear.
  btnList.clear();
  return *this;
}

std::vector<PopupButtonsData> PopupBuilder::GetBtnDatas() const {
  return m_btns.value_or(std::vector<PopupButtonsData>{});
}

}  // namespace MyPopupUtility
