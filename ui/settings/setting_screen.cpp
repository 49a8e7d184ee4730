/*
 * Runs the settings screen: three switches, several links and a game reset behind a yes/no popup.
 * A switch handler writes the flipped value through a short-lived GameSettings and then calls
 * Refresh, which reads the settings again and redraws the switches, so the widgets hold no state
 * of their own. The web and mail addresses it opens pass through OpenLink, which filters them.
 * Template builds the widgets, ties them to the handlers and leaves the screen closed; showing it
 * runs OnEnable, which brings the switches up to date.
 */
#include "ui/settings/setting_screen.h"

#include <fmt/format.h>
#include <cctype>

#include "core/config/constants.h"
#include "core/data/data_manager.h"
#include "core/data/game_settings.h"
#include "platform/log/log.h"
#include "platform/scene/destroy.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/services/link_opener.h"
#include "platform/services/services.h"
#include "services/analytics/analytics_manager.h"
#include "ui/bubbles/house_actions.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/fade_screen.h"
#include "ui/store/screen_build.h"

using MyPopupUtility::MyPopUP;

void SettingScreen::OnEnable() {
  // The base version raises onScreenActive; without this call its listeners would miss this screen
  // opening.
  BaseScreenManager::OnEnable();
  Refresh();
  if (privacyPolicyButton) {
    // Both answers must be yes: where consent applies but the form cannot be shown, the button is
    // hidden. This is decided anew each time the screen opens.
    const bool offered = HouseActions::Current().ConsentApplies() && HouseActions::Current().CanShowGDPR();
    privacyPolicyButton->GetGameObject()->SetActive(offered);
    if (offered) {
      if (auto* text = privacyPolicyButton->GetComponentInChildren<eng::Text>(true)) text->SetText("GDPR");
    }
  }
}

void SettingScreen::Refresh() {
  const GameSettings settings;
  if (soundButton) SetImage(soundButton->GetGameObject(), soundSprites, settings.IsSoundOn());
  if (musicButton) SetImage(musicButton->GetGameObject(), musicSprites, settings.IsMusicOn());
  if (hapticButton) SetImage(hapticButton->GetGameObject(), hapticSprites, settings.IsHapticOn());
}

// Puts the first sprite on the "On" child and the second on "Off", then activates just the child
// that matches the value. With value false, "On" goes inactive and "Off" active. The children are
// found by name, and one that is missing is skipped.
void SettingScreen::SetImage(eng::GameObject* obj, const std::vector<eng::SpriteHandle>& sprites,
                             bool value) {
  if (!obj) return;
  eng::Transform* on = obj->GetTransform()->Find("On");
  eng::Transform* off = obj->GetTransform()->Find("Off");
  const auto setSprite = [&sprites](eng::Transform* look, std::size_t index) {
    // A list of one sprite changes the "On" picture and leaves "Off" as it was; an empty list
    // leaves both.
    if (!look || index >= sprites.size()) return;
    if (eng::Transform* img = look->Find("Image (2)")) {
      if (auto* image = img->GetGameObject()->GetComponent<eng::Image>()) image->SetSprite(sprites[index]);
    }
  };
  setSprite(on, 0);
  setSprite(off, 1);
  if (on) on->GetGameObject()->SetActive(value);
  if (off) off->GetGameObject()->SetActive(!value);
}

void SettingScreen::OnSoundClicked() {
  // Asked for before the flip, so the click is requested while the old sound setting still holds,
  // also on the tap that turns sound off.
  HouseActions::Current().PlayButtonClickedSound();
  GameSettings settings;
  settings.SetIsSoundOn(!settings.IsSoundOn());
  Refresh();
}

void SettingScreen::OnMusicClicked() {
  HouseActions::Current().PlayButtonClickedSound();
  GameSettings settings;
  settings.SetIsMusicOn(!settings.IsMusicOn());
  // Must follow the write above, so that the background music is updated with the new value in
  // place.
  HouseActions::Current().UpdateBGSound();
  Refresh();
}

void SettingScreen::OnHapticClicked() {
  HouseActions::Current().PlayButtonClickedSound();
  GameSettings settings;
  settings.SetIsHapticOn(!settings.IsHapticOn());
  Refresh();
}

void SettingScreen::OnShareClicked() {
  HouseActions::Current().PlayButtonClickedSound();
  eng::Services::Current().ShareSheet().Share(Constants::APPLICATION_NAME,
                                              "\n" + Constants::ANDROID_SHORT_LINK);
  // Logged without looking at any outcome of the share sheet, so the event counts requests to
  // share.
  AnalyticsManager::LogCustomEvent("game_shared");
}

void SettingScreen::OnRateClicked() {
  HouseActions::Current().PlayButtonClickedSound();
  OpenLink(Constants::ANDROID_SHORT_LINK);
}

void SettingScreen::OnPrivacyPolicyClicked() {
  HouseActions::Current().PlayButtonClickedSound();
  // Asked again at the tap, since the answer may have changed after OnEnable set up the button;
  // without a form to show, the policy page opens instead.
  if (HouseActions::Current().CanShowGDPR()) {
    HouseActions::Current().ShowGDPRForSettingScreen();
  } else {
    OpenLink(Constants::privacy_policy_link);
  }
}

// Escapes the address, subject and body one by one, so the "?", "=" and "&" written here stay
// separators. An "&" inside the subject becomes %26 and cannot start another field.
std::string SettingScreen::SupportMailAddress() {
  return "mailto:" + MyEscapeURL(Constants::support_mail) +
         "?subject=" + MyEscapeURL(std::string(Constants::APPLICATION_NAME) + Constants::mail_subject) +
         "&body=" + MyEscapeURL("message");
}

void SettingScreen::OnSupportClicked() {
  HouseActions::Current().PlayButtonClickedSound();
  const std::string address = SupportMailAddress();
  eng::Log::Info("{0}", address);
  OpenLink(address);
}

void SettingScreen::OnHelpClicked() {
  HouseActions::Current().PlayButtonClickedSound();
  OpenLink(Constants::help_link);
}

void SettingScreen::OnResetClicked() {
  HouseActions::Current().PlayButtonClickedSound();
  MyPopUP* popup = MyPopupUtility::PopupManager::GetInstance("general", "general");
  // Without a popup there is no way to confirm, so nothing is reset.
  if (!popup) return;
  std::vector<MyPopupUtility::PopupButtonsData> buttons;
  buttons.push_back({"YES", [](MyPopUP*) {
                       // The flag is saved before the scene changes. The screen registry is
                       // released before the load because its entries belong to the scene being
                       // left; the next GetScreen then scans afresh.
                       DataManager::SetBool("IsReset", true);
                       DataManager::Save();
                       BaseScreenManager::ReleaseResources();
                       HouseActions::Current().LoadResetScene();
                     }});
  buttons.push_back({"NO", [](MyPopUP* p) {
                       if (p) p->Hide();
                     }});
  popup->Display("Do you want to reset the whole game and start fresh?", std::move(buttons));
}

void SettingScreen::OnCloseClicked() {
  HouseActions::Current().PlayButtonClickedSound();
  if (FadeScreen* fade = BaseScreenManager::GetScreen<FadeScreen>()) {
    // False means hide: the screen goes away while the panel is black, so the switch is not seen.
    // Without a fade screen it closes at once.
    fade->FadeInOut<SettingScreen>(false, nullptr, nullptr, 0.2f);
  } else {
    Hide();
  }
}

void SettingScreen::ResetGame() {
  eng::Engine* e = eng::Engine::Current();
  eng::Scene* scene = e ? e->Scenes().GetActiveScene() : nullptr;
  if (!scene) return;
  eng::GameObject* own = GetGameObject();
  for (eng::GameObject* root : scene->GetRootGameObjects()) {
    if (root != own) eng::Destroy(root);
  }
  // No test of e is needed here: scene is non-null only when e was.
  e->Scenes().LoadScene(0);
}

// Percent-encodes text in two passes. The first leaves letters, digits and "-_.*" alone, turns a
// space into "+" and writes other bytes as %XX; the second turns "+" into "%20". A plus in the
// input is already %2B by then, so the two never mix: "a b+c" becomes "a+b%2Bc" and then
// "a%20b%2Bc".
std::string SettingScreen::MyEscapeURL(const std::string& text) {
  std::string form;
  // Read as unsigned because std::isalnum is undefined for negative values, which bytes above 127
  // give where char is signed.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
      form += static_cast<char>(c);
    } else if (c == ' ') {
      form += '+';
    } else {
      // Two digits with a leading zero, as an escape needs: a newline, byte 10, becomes %0A.
      form += fmt::format("%{0:02X}", static_cast<unsigned>(c));
    }
  }
  std::string out;
  for (char c : form) {
    if (c == '+') {
      out += "%20";
    } else {
      out += c;
    }
  }
  return out;
}

bool SettingScreen::OpenLink(const std::string& url) {
  // A refused address never reaches the link service. False can therefore mean a refusal here or a
  // failure reported by the service.
  if (!eng::IsOpenableLink(url)) {
    eng::Log::Warning("SettingScreen: not opened, only http(s) and mailto addresses are: \"{0}\"", url);
    return false;
  }
  return eng::Services::Current().Links().OpenURL(url);
}

namespace {

// A toggle button: the label beside it, and the children "On" and "Off" each holding "Image (2)".
eng::Button* Toggle(eng::Transform* parent, const std::string& name, const std::string& label, float y) {
  ScreenBuild::Label(parent, name + "Label", label, 56, {-200.0f, y}, {500.0f, 120.0f});
  // The button's own label stays empty because the words come from the "On" and "Off" children.
  eng::Button* b =
      ScreenBuild::Button(parent, name, "", {250.0f, y}, {260.0f, 120.0f}, {0.2f, 0.2f, 0.3f, 1.0f});
  for (const char* look : {"On", "Off"}) {
    // These child names and "Image (2)" are the ones SetImage searches for; if they differ, the
    // switch stops changing its look.
    eng::RectTransform* child = eng::CreateUiObject(look, b->GetTransform());
    eng::StretchToParent(child);
    eng::RectTransform* img = eng::CreateUiObject("Image (2)", child->GetGameObject()->GetTransform());
    eng::StretchToParent(img, 8.0f);
    // Tinted, so the white word reads on the switch whatever its picture.
    img->GetGameObject()->AddComponent<eng::Image>()->SetColor(
        std::string(look) == "On" ? ScreenBuild::kButtonGreen : glm::vec4(0.3f, 0.32f, 0.36f, 1.0f));
    ScreenBuild::Label(child->GetGameObject()->GetTransform(), "Text", look, 44, {0.0f, 0.0f},
                       {240.0f, 100.0f});
  }
  return b;
}

}  // namespace

eng::Template SettingScreen::Template() {
  return eng::Template("SettingScreen", [](eng::GameObject& root) {
    ScreenBuild::Panel(root, {0.1f, 0.12f, 0.18f, 1.0f});
    eng::Transform* t = root.GetTransform();
    ScreenBuild::Label(t, "Title", "SETTINGS", 84, {0.0f, 800.0f}, {900.0f, 140.0f});
    auto* s = root.AddComponent<SettingScreen>();
    s->soundButton = Toggle(t, "SoundButton", "Sound", 560.0f);
    s->musicButton = Toggle(t, "MusicButton", "Music", 400.0f);
    s->hapticButton = Toggle(t, "HapticButton", "Vibration", 240.0f);
    s->shareButton = ScreenBuild::Button(t, "ShareButton", "Share", {-230.0f, 40.0f}, {420.0f, 130.0f});
    s->rateButton = ScreenBuild::Button(t, "RateButton", "Rate", {230.0f, 40.0f}, {420.0f, 130.0f});
    s->supportButton =
        ScreenBuild::Button(t, "SupportButton", "Support", {-230.0f, -130.0f}, {420.0f, 130.0f});
    s->helpButton = ScreenBuild::Button(t, "HelpButton", "Help", {230.0f, -130.0f}, {420.0f, 130.0f});
    s->privacyPolicyButton =
        ScreenBuild::Button(t, "PrivacyPolicyButton", "Privacy", {0.0f, -300.0f}, {420.0f, 130.0f});
    s->resetButton = ScreenBuild::Button(t, "ResetButton", "Reset game", {0.0f, -520.0f}, {520.0f, 130.0f},
                                         ScreenBuild::kButtonRed);
    s->closeButton = ScreenBuild::Button(t, "CloseButton", "X", {440.0f, 860.0f}, {140.0f, 140.0f},
                                         ScreenBuild::kButtonRed);
    const std::vector<eng::SpriteHandle> looks = {eng::Sprite::Create("toggle_on"),
                                                  eng::Sprite::Create("toggle_off")};
    // The order matters: SetImage takes index 0 for "On" and index 1 for "Off".
    s->soundSprites = s->musicSprites = s->hapticSprites = looks;
    // A button built above but left out of this table does nothing when tapped. The loop uses the
    // pointers untested, so the buttons must be built first.
    const std::pair<eng::Button*, void (SettingScreen::*)()> bindings[] = {
        {s->soundButton.Get(), &SettingScreen::OnSoundClicked},
        {s->musicButton.Get(), &SettingScreen::OnMusicClicked},
        {s->hapticButton.Get(), &SettingScreen::OnHapticClicked},
        {s->shareButton.Get(), &SettingScreen::OnShareClicked},
        {s->rateButton.Get(), &SettingScreen::OnRateClicked},
        {s->privacyPolicyButton.Get(), &SettingScreen::OnPrivacyPolicyClicked},
        {s->supportButton.Get(), &SettingScreen::OnSupportClicked},
        {s->helpButton.Get(), &SettingScreen::OnHelpClicked},
        {s->resetButton.Get(), &SettingScreen::OnResetClicked},
        {s->closeButton.Get(), &SettingScreen::OnCloseClicked},
    };
    for (const auto& [button, handler] : bindings) button->onClick.AddAuthoredListener({s, handler});
    // Starts closed, since a screen is open while its object is active. The registry scan includes
    // inactive objects, so GetScreen can still find it.
    root.SetActive(false);
  });
}
