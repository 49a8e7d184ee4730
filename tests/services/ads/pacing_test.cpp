/*
 * Checks how the click frequency variable and the kit's timers become the game's AdsSettings. The
 * two parsing tests call the static converters directly; the fixture tests register a config, run
 * LoadValues against the local kit and compare the live settings, the stored copy and the debugger
 * lines. Preferences and service settings have to be filled in before InstallServices, and
 * LoadValues comes last.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/config/config_manager.h"
#include "core/config/game_config.h"
#include "core/data/data_manager.h"
#include "platform/log/log.h"
#include "services/ads/ads_settings_store.h"
#include "services/ads/set_mediation_remote_config_value_to_game.h"
#include "tests/services/ads/ads_test_support.h"

namespace {

using adstest::AdsFixture;
using Loader = SetMediationRemoteConfigValueToGame;

class Pacing : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    // Ads() dereferences the registered config, so one must exist before a test body runs.
    ConfigManager<GameConfigSystem::GameConfig>::AddConfig(std::make_shared<GameConfigSystem::GameConfig>());
  }
  void TearDown() override {
    ConfigManager<GameConfigSystem::GameConfig>::Clear();
    AdsFixture::TearDown();
  }
  const AdsSettings& Ads() { return ConfigManager<GameConfigSystem::GameConfig>::GetConfig()->adsSettings; }
};

TEST(PacingParsing, ClickFrequencyIsAStrictDecimalInteger) {
  // An empty optional means the text is refused. Blanks around the number are accepted but not
  // inside it, one sign is allowed, and a value one past the int range is refused instead of
  // wrapping.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"120", 120},
      {" 42\t", 42},
      {"-5", -5},
      {"+7", 7},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<int>::min()},
      {"1.5", {}},
      {"", {}},
      {"abc", {}},
      {"12abc", {}},
      {"99999999999", {}},
      {"2147483648", {}},
      {"--1", {}},
      {"+-1", {}},
      {"1 2", {}},
      {"0x10", {}},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(Loader::ParseStrictInt(text), expected) << '"' << text << '"';
}

TEST(PacingParsing, KitTimersTruncateTowardZeroWithinTheIntRange) {
  const float inf = std::numeric_limits<float>::infinity();
  // The lower bound is exactly a float and fits, while 2147483648.0f is one above the largest int.
  // Converting such a value, or NaN, with a plain cast would be undefined, so these give no
  // result. -2.7 becomes -2, not -3.
  const std::pair<float, std::optional<int>> cases[] = {
      {29.9f, 29},
      {0.5f, 0},
      {-2.7f, -2},
      {60.0f, 60},
      {-2147483648.0f, std::numeric_limits<int>::min()},
      {std::nanf(""), {}},
      {inf, {}},
      {-inf, {}},
      {2147483648.0f, {}},
      {1e12f, {}},
      {-1e12f, {}},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(Loader::TruncateToInt(value), expected) << value;
}

TEST_F(Pacing, LoadsTheKitAndMediationValuesPersistsThemAndFillsTheDebugger) {
  struct Case {
    const char* name;
    eng::AdPacing pacing;
    const char* clickFrequency;  // null: the variable is absent
    int storedClickFrequency;    // 0: nothing remembered
    AdsSettings expected;
    bool warns;
  };
  const float nan = std::nanf("");
  // The order differs between the two structs: in the first row 29.9 arrives as the fourth
  // expected value 29, 0.5 as the third, 0, and 45.0 as the second. An absent variable gives 300
  // even though 77 is remembered, whereas an unreadable one keeps the 77.
  const std::vector<Case> cases = {
      {"plain values", {29.9f, 0.5f, 45.0f, false}, "120", 0, {120, 45, 0, 29, false}, false},
      {"absent variable reads 300", {15.0f, 15.0f, 60.0f, true}, nullptr, 77, {300, 60, 15, 15, true}, false},
      {"fraction keeps the remembered value",
       {15.0f, 15.0f, 60.0f, true},
       "1.5",
       77,
       {77, 60, 15, 15, true},
       true},
      {"letters on a first start keep 300",
       {15.0f, 15.0f, 60.0f, true},
       "abc",
       0,
       {300, 60, 15, 15, true},
       true},
      {"unusable timers keep the remembered defaults",
       {nan, 1e12f, -1e12f, true},
       "300",
       0,
       {300, 60, 15, 15, true},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Must come before the SetInt below, or the remembered value would be dropped along with the
    // old store.
    eng::Prefs::SetCurrent(nullptr);
    if (c.storedClickFrequency) DataManager::SetInt("clickFrequency", c.storedClickFrequency);
    settings.kit.pacing = c.pacing;
    // Without this the variable of the previous case would still be there when this one wants it
    // absent.
    settings.mediation.variables.clear();
    if (c.clickFrequency) settings.mediation.variables = {{"clickFrequency", c.clickFrequency}};
    InstallServices();
    eng::LogCapture cap;

    Loader().LoadValues();

    const AdsSettings& ads = Ads();
    EXPECT_EQ(ads.clickFrequency, c.expected.clickFrequency);
    EXPECT_EQ(ads.interstitialStartTime, c.expected.interstitialStartTime);
    EXPECT_EQ(ads.rvInterstitialTimer, c.expected.rvInterstitialTimer);
    EXPECT_EQ(ads.interstitialTimer, c.expected.interstitialTimer);
    EXPECT_EQ(ads.bannersDisabled, c.expected.bannersDisabled);
    EXPECT_EQ(cap.Contains(eng::LogLevel::Warning, "is kept"), c.warns);

    // Read back from the store into a separate object, which shows that the values were saved and
    // not only set in the live config.
    AdsSettings stored;
    AdsSettingsStore::LoadDefault(stored);
    EXPECT_EQ(eng::Json::ToJson(stored), eng::Json::ToJson(ads));
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(eng::Prefs::Current().GetInt("bannersDisabled", -1), ads.bannersDisabled ? 1 : 0);

    const std::string flag = ads.bannersDisabled ? "True" : "False";
    EXPECT_EQ(
        Kit().DebuggerLines("Remote config"),
        (std::vector<std::string>{"clickFrequency : " + std::to_string(ads.clickFrequency),
                                  "MinInterstitialInterval : " + std::to_string(ads.interstitialTimer),
                                  "RewardVideoInterstitialTimer : " + std::to_string(ads.rvInterstitialTimer),
                                  "InterstitialStartTimer : " + std::to_string(ads.interstitialStartTime),
                                  "BannersDisabled : " + flag}));
  }
}

TEST_F(Pacing, BeforeLoadingTheConfigCarriesTheConstructorValuesAndTheStoreItsOwnDefaults) {
  const AdsSettings& ads = Ads();
  // Before loading, the two sources differ in the second and third values: 15 and 0 in the config,
  // 60 and 15 from an empty store. This is why unusable timers above end at 60 and 15.
  EXPECT_EQ(eng::Json::ToJson(ads), eng::Json::ToJson(AdsSettings{300, 15, 0, 15, true}));
  AdsSettings fromStore;
  AdsSettingsStore::LoadDefault(fromStore);
  EXPECT_EQ(eng::Json::ToJson(fromStore), eng::Json::ToJson(AdsSettings{300, 60, 15, 15, true}));
}

}  // namespace
