/*
 * Opens the settings screen on the shared house fixture, presses its buttons and reads the result
 * where it lands: saved values, the counters in the fixture's actions, the recorded addresses or a
 * confirmation popup. The link opener is replaced by one that just records, so no address reaches
 * the platform. The screen takes its looks from saved toggles and consent state when it is
 * displayed, so tests display it again after changing them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/constants.h"
#include "core/data/data_manager.h"
#include "core/data/game_settings.h"
#include "platform/log/log.h"
#include "platform/scene/object_template.h"
#include "platform/services/services.h"
#include "tests/ui/bubbles/house_fixture.h"
#include "ui/screens/base_screen_manager.h"
#include "ui/settings/setting_screen.h"

namespace {

// Holds a plain pointer to the fixture's vector, so the vector has to outlive it; TearDown removes
// the opener while the fixture still exists.
struct RecordingLinks : eng::ILinkOpener {
  std::vector<std::string>* opened;
  explicit RecordingLinks(std::vector<std::string>* out) : opened(out) {}
  bool OpenURL(const std::string& url) override {
    opened->push_back(url);
    // Reports success, so the screen behaves as if the address had been opened.
    return true;
  }
};

class SettingsTest : public HouseFixture {
 protected:
  void SetUp() override {
    HouseFixture::SetUp();
    BaseScreenManager::ReleaseResources();
    eng::Services::Current().SetLinks(std::make_unique<RecordingLinks>(&opened));
    screen = eng::InstantiateAs<SettingScreen>(SettingScreen::Template());
    ASSERT_NE(screen, nullptr);
  }
  void TearDown() override {
    eng::Services::Current().SetLinks(nullptr);
    // A test overwrites these static settings, and the changed addresses would otherwise reach
    // later tests.
    Constants::ResetToDefaults();
    BaseScreenManager::ReleaseResources();
    // The base fixture goes last, reversing the order of SetUp.
    HouseFixture::TearDown();
  }
  // A button carries its looks as child objects; `look` must name an existing child, as the result
  // of Find is used directly.
  static bool Shows(eng::Button* b, const char* look) {
    return b->GetTransform()->Find(look)->GetGameObject()->ActiveSelf();
  }

  std::vector<std::string> opened;
  SettingScreen* screen = nullptr;
};

TEST_F(SettingsTest, TogglesAreSavedAtOnceAndShownAtTheNextOpening) {
  screen->Display();
  EXPECT_TRUE(Shows(screen->soundButton.Get(), "On"));
  EXPECT_FALSE(Shows(screen->soundButton.Get(), "Off"));
  ASSERT_TRUE(screen->soundButton->Press());
  ASSERT_TRUE(screen->musicButton->Press());
  ASSERT_TRUE(screen->hapticButton->Press());
  // The second press turns haptics back on, so the saved value must follow each press and end at
  // 1.
  ASSERT_TRUE(screen->hapticButton->Press());
  // The default of -1 tells a value that was never saved from a saved 0.
  EXPECT_EQ(DataManager::GetInt("IsSoundOn", -1), 0);
  EXPECT_EQ(DataManager::GetInt("IsMusicOn", -1), 0);
  EXPECT_EQ(DataManager::GetInt("IsHapticOn", -1), 1);
  // One of the four presses was on the music button, while the click sound counted below comes
  // from all four.
  EXPECT_EQ(actions->bgSound, 1);
  EXPECT_EQ(actions->sounds, 4);

  // A fresh screen (as after a restart) reads the saved toggles when it opens.
  eng::Destroy(screen->GetGameObject());
  h.RunFrames(1);
  BaseScreenManager::ReleaseResources();
  auto* again = eng::InstantiateAs<SettingScreen>(SettingScreen::Template());
  again->Display();
  EXPECT_TRUE(Shows(again->soundButton.Get(), "Off"));
  EXPECT_FALSE(Shows(again->soundButton.Get(), "On"));
  EXPECT_TRUE(Shows(again->hapticButton.Get(), "On"));
  auto* offImage =
      again->soundButton->GetTransform()->Find("Off/Image (2)")->GetGameObject()->GetComponent<eng::Image>();
  // The off look has to carry the second sprite of the pair, not merely be active.
  EXPECT_EQ(offImage->GetSprite(), again->soundSprites[1]);
}

TEST_F(SettingsTest, OnlyWebAndMailAddressesAreOpened) {
  screen->Display();
  // The at sign and the spaces are there to test escaping: they must come out as %40 and %20 in
  // the mail address.
  Constants::support_mail = "help.desk@example.com";
  Constants::mail_subject = " - Need help";
  Constants::help_link = "file:///etc/passwd";
  Constants::privacy_policy_link = "javascript:alert(1)";
  eng::LogCapture cap;
  screen->supportButton->Press();
  screen->helpButton->Press();
  // Activated by hand, so the press does not depend on the consent state.
  screen->privacyPolicyButton->GetGameObject()->SetActive(true);
  screen->privacyPolicyButton->Press();
  screen->rateButton->Press();
  // Four presses leave two entries, support and rating, in that order; the file and script
  // addresses are logged and not opened.
  EXPECT_EQ(opened, (std::vector<std::string>{
                        "mailto:help.desk%40example.com?subject=Dwelvora%20-%20Need%20help&body=message",
                        Constants::ANDROID_SHORT_LINK}));
  EXPECT_TRUE(cap.Contains("not opened, only http(s) and mailto addresses are: \"file:///etc/passwd\""));
  EXPECT_TRUE(cap.Contains("javascript:alert(1)"));
}

TEST_F(SettingsTest, PrivacyButtonFollowsTheConsentState) {
  struct Case {
    bool applies, canShow, shown;
  };
  // All four combinations, with both true last, because the press after the loop relies on that
  // state.
  for (const Case c : {Case{false, false, false}, Case{true, false, false}, Case{false, true, false},
                       Case{true, true, true}}) {
    actions->consentApplies = c.applies;
    actions->canShowGdpr = c.canShow;
    // The consent state is read on display, so the screen is closed and opened again for each
    // case.
    screen->Hide();
    screen->Display();
    EXPECT_EQ(screen->privacyPolicyButton->GetGameObject()->ActiveSelf(), c.shown) << c.applies << c.canShow;
  }
  screen->privacyPolicyButton->Press();
  EXPECT_EQ(actions->gdprShown, 1);
  EXPECT_EQ(screen->privacyPolicyButton->GetComponentInChildren<eng::Text>()->GetText(), "GDPR");
  // With consent applying, the press shows the consent form and must not also open the policy
  // link.
  EXPECT_TRUE(opened.empty());
}

TEST_F(SettingsTest, ResetAsksFirstAndYesFlagsTheResetAndLeaves) {
  screen->Display();
  screen->resetButton->Press();
  h.RunFrames(1);
  auto* question = Popup("general");
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->mesagText->GetText(), "Do you want to reset the whole game and start fresh?");
  ASSERT_EQ(question->myPopupButtons.size(), 2u);
  EXPECT_EQ(question->myPopupButtons[1]->text->GetText(), "NO");
  // Answering yes sets the saved reset flag, clears the screens' initialised state and requests
  // the scene reset once.
  question->myPopupButtons[0]->button->Press();
  h.RunSeconds(0.5);  // the button's press pop runs first
  EXPECT_TRUE(DataManager::GetBool("IsReset", false));
  EXPECT_FALSE(BaseScreenManager::initialized);
  EXPECT_EQ(actions->resetScenes, 1);
}

}  // namespace
