#pragma once
// The settings screen: sound, music and haptics toggles (saved the moment they flip), share, the store
// listing, the privacy page or the consent screen, help, a support mail and a reset of the whole game
// after a question. Each activation shows the saved toggles again and offers the privacy button only
// where consent applies and the consent prompt can be shown.
//
// Links and mail addresses may come from remote configuration, so only http(s) and mailto addresses are
// handed to the platform; anything else is logged and dropped.
#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "ui/screens/base_screen_manager.h"

class SettingScreen : public BaseScreenManager {
  DW_COMPONENT(SettingScreen)

 public:
  eng::Ref<eng::Button> soundButton, musicButton, hapticButton, shareButton, rateButton, privacyPolicyButton,
      supportButton, helpButton, resetButton, closeButton;
  // Index 0 the "On" look, 1 the "Off" look.
  std::vector<eng::SpriteHandle> soundSprites, musicSprites, hapticSprites;

  void OnEnable() override;

  void OnCloseClicked();
  void OnSoundClicked();
  void OnMusicClicked();
  void OnHapticClicked();
  void OnShareClicked();
  void OnRateClicked();
  void OnPrivacyPolicyClicked();
  void OnSupportClicked();
  void OnHelpClicked();
  void OnResetClicked();

  void Refresh();
  // The "On" child of `obj` is shown exactly when `value`, the "Off" child otherwise; each child's
  // "Image (2)" gets its sprite.
  static void SetImage(eng::GameObject* obj, const std::vector<eng::SpriteHandle>& sprites, bool value);
  // Form encoding (spaces as "+"), then every "+" as "%20".
  static std::string MyEscapeURL(const std::string& text);
  // The support address: "mailto:" + address + "?subject=" + title and subject + "&body=message".
  static std::string SupportMailAddress();
  // Destroys every root of the active scene but this screen's own, then loads scene 0.
  void ResetGame();

  // "SettingScreen": the screen, inactive, every button bound to its handler.
  static eng::Template Template();

 private:
  // Opens an http(s) or mailto address; false (logged) for anything else.
  static bool OpenLink(const std::string& url);
};
