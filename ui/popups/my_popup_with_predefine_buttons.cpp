/*
 * Fills a popup from buttons its template already holds. DisplayIt unbinds the previous fill,
 * pairs entries with buttons by index and ends in the base ShowBody. ReleaseButtons, which the
 * base clean-up also calls, drops click listeners only.
 */
#include "ui/popups/my_popup_with_predefine_buttons.h"

#include "platform/log/log.h"
#include "platform/scene/game_object.h"

void MyPopUPWithPredefineButtons::DisplayIt() {
  ReleaseButtons();
  myPopupButtons.clear();
  if (popupButtonsData.size() > buttons.size()) {
    eng::Log::Warning(
        "{0} \"{1}\": {2} button entries for {3} predefined buttons; the extra ones are not shown",
        GetTypeName(), GetName(), popupButtonsData.size(), buttons.size());
  }
  eng::Ref<MyPopupUtility::MyPopUP> self(this);
  for (std::size_t i = 0; i < popupButtonsData.size() && i < buttons.size(); ++i) {
    MyPopupButtonExtend* b = buttons[i].Get();
    // A missing button uses up its entry: without button 0, entry 0 is lost and entry 1 still goes
    // to button 1.
    if (!b || !b->button) {
      eng::Log::Error("{0} \"{1}\": predefined button {2} is missing", GetTypeName(), GetName(), i);
      continue;
    }
    const MyPopupUtility::PopupButtonsData entry = popupButtonsData[i];
    myPopupButtons.emplace_back(b);
    if (b->text) b->text->SetText(entry.buttonText);
    b->button->onClick.RemoveAllListeners();
    // With no press animation to wait for, the action runs inside the click itself.
    b->button->onClick.AddListener([self, entry] {
      if (self && self->TakePress()) self->OnClicked(entry);
    });
    b->GetGameObject()->SetActive(true);
  }
  ShowBody();
}

void MyPopUPWithPredefineButtons::ReleaseButtons() {
  for (const auto& b : myPopupButtons)
    if (b && b->button) b->button->onClick.RemoveAllListeners();
}
