/*
 * Shows one-button and yes/no message popups by asking PopupManager for an instance and filling it
 * through PopupBuilder. Every request uses the same instance key, so one made while a popup is
 * live re-fills it instead of stacking a second. The click sound is a single shared function,
 * installed from outside.
 */
#include "ui/popups/popup_extensions.h"

#include "ui/popups/popup_builder.h"
#include "ui/popups/popup_manager.h"

using MyPopupUtility::MyPopUP;
using MyPopupUtility::PopupBuilder;
using MyPopupUtility::PopupManager;

namespace {

// Created on first use, so it can be set or played whatever the initialisation order of other
// globals.
std::function<void()>& ClickSound() {
  static std::function<void()> sound;
  return sound;
}

void PlayClickSound() {
  if (ClickSound()) ClickSound()();
}

}  // namespace

void PopupExtensions::SetButtonClickedSound(std::function<void()> sound) { ClickSound() = std::move(sound); }

MyPopUP* PopupExtensions::DisplayAutoDestroyPopup(const std::string& message) {
  return DisplayAutoDestroyPopup(kGeneral, message);
}

MyPopUP* PopupExtensions::DisplayAutoDestroyPopup(const std::string& templateKey,
                                                  const std::string& message) {
  MyPopUP* popup = PopupManager::GetInstance(templateKey, kGeneral);
  if (!popup) return nullptr;
  popup->Display(PopupBuilder::GetBuilder()
                     .SetMessage(message)
                     .SetButton("Ok",
                                [](MyPopUP* p) {
                                  p->Hide();
                                  PlayClickSound();
                                })
                     .Build());
  return popup;
}

MyPopUP* PopupExtensions::DisplayAutoDestroyPopupYN(const std::string& message,
                                                    std::function<void(bool)> action) {
  MyPopUP* popup = PopupManager::GetInstance(kGeneral, kGeneral);
  if (!popup) return nullptr;
  auto answer = [action](bool yes) {
    return [action, yes](MyPopUP* p) {
      // Hide comes first because it frees the key of an auto-destroying popup: an action that asks
      // for another popup then gets a new one instead of re-filling this one.
      p->Hide();
      PlayClickSound();
      if (action) action(yes);
    };
  };
  popup->Display(PopupBuilder::GetBuilder()
                     .SetMessage(message)
                     .SetButton("Yes", answer(true))
                     .SetButton("No", answer(false))
                     .Build());
  return popup;
}
