#pragma once
// The ready-made popups most of the game uses, all under the instance key "general":
//
//   PopupExtensions::DisplayAutoDestroyPopup("Ad not available");                 // "Ok"
//   PopupExtensions::DisplayAutoDestroyPopup("keyPopup", "You win 2 keys");       // kind "keyPopup"
//   PopupExtensions::DisplayAutoDestroyPopupYN("Are you sure ?", [](bool yes) { ... });
//
// "Ok", "Yes" and "No" hide the popup and then play the click sound; "Yes" and "No" then pass
// true or false to the action. Each returns the popup shown, or nullptr when the registry could
// not give one (logged there).
#include <functional>
#include <string>

#include "ui/popups/my_popup.h"

class PopupExtensions {
 public:
  static constexpr const char* kGeneral = "general";

  static MyPopupUtility::MyPopUP* DisplayAutoDestroyPopup(const std::string& message);
  // A popup of the kind `templateKey` when none is live under "general"; else the live one.
  static MyPopupUtility::MyPopUP* DisplayAutoDestroyPopup(const std::string& templateKey,
                                                          const std::string& message);
  static MyPopupUtility::MyPopUP* DisplayAutoDestroyPopupYN(const std::string& message,
                                                            std::function<void(bool)> action);

  // The click sound the buttons play (the house coordinator installs its own); empty: silent.
  static void SetButtonClickedSound(std::function<void()> sound);
};
