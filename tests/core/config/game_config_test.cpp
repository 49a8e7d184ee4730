/*
 * Pins the JSON text of freshly built configuration records, the way parsing lays incoming keys
 * over compiled defaults, and the turning of chore texts into enum values. It also checks which
 * configuration ConfigManager hands back, by recency or by name, and the numbers given by the two
 * cost progressions. The record tests build their own objects and share nothing. ConfigManager
 * keeps static state, so its test clears that state before and after use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/config/config_manager.h"
#include "core/config/game_config.h"
#include "core/config/game_setting_screen_config.h"
#include "core/config/incremental_cost.h"
#include "core/config/unused_configs.h"
#include "platform/json/json.h"
#include "platform/log/log.h"

using namespace GameConfigSystem;

namespace {

// The text is a callable, so serialization runs inside the checking loop, and the record name
// labels a mismatch.
struct GoldenCase {
  const char* record;
  std::function<std::string()> text;
  const char* expected;
};

// These texts are also the defaults handed to remote configuration, so key order and number forms
// must stay exactly as they are.
TEST(GameConfigRecords, FreshRecordsWriteTheirGoldenText) {
  const GameConfig config;
  // The lambdas capture config by reference, so it must outlive this vector. RewardData on its own
  // has speed 20 and an empty name, while the three entries inside RewardConfig have speed 10 and
  // their own names: the parent's initial values replace those of the nested type.
  const std::vector<GoldenCase> cases = {
      {"GameDefaultSettings", [&] { return eng::Json::ToJson(config.gameDefaultSettings); },
       R"({"defaultCoinPerSec":1,"defaultCoin":200000,"defaultDiamonds":50})"},
      {"RewardConfig", [&] { return eng::Json::ToJson(config.rewardConfig); },
       R"({"enable":true,)"
       R"("timeTravel":{"name":"timeTravel","enable":true,"timeFrequency":75,"speed":10,"rewardInfo":[250,300]},)"
       R"("freeDiamonds":{"name":"freeDiamonds","enable":true,"timeFrequency":95,"speed":10,"rewardInfo":[5,8]},)"
       R"("key":{"name":"key","enable":true,"timeFrequency":200,"speed":10,"rewardInfo":[1]}})"},
      {"RewardData alone", [] { return eng::Json::ToJson(RewardConfig::RewardData{}); },
       R"({"name":"","enable":false,"timeFrequency":0,"speed":20,"rewardInfo":[]})"},
      {"WelcomeScreenConfig", [&] { return eng::Json::ToJson(config.welcomeScreenConfig); },
       R"({"enable":true,"minTimeForOfflineInSec":10,"maxTimeForOfflineInSec":10,"offlinePercentage":0.1,)"
       R"("diamondsValue":10,"diamondMultiplier":3,"multiply":[3,4,5,6,5,4,3]})"},
      {"StoreData", [&] { return eng::Json::ToJson(config.storeData); },
       R"({"TimeTravelSec":[1000,5000,12000,30000],"TimeTravelDiamondsPrice":[15,50,75,100],)"
       R"("timeTravelUsingAdsec":90,"diamondsUsingAd":5})"},
      {"MiniGamesConfig", [&] { return eng::Json::ToJson(config.miniGamesConfig); },
       R"({"enable":true,"rewardValueInSec":20,"adMul":10,"timeGapFrequencyInSec":180,)"
       R"("progressRequiredToCompleteLevel":0.9,"tutorialActivateAfterClick":25,"choresGameOrder":[)"
       R"("Chore_Carpet","Chore_MatchSocks","Chore_Refrigerator","Chore_VegetableChop","Chore_Ironing",)"
       R"("Chore_Sofa","Chore_Washroom"]})"},
      {"WoodGameGamesConfig", [&] { return eng::Json::ToJson(config.woodGameGamesConfig); },
       R"({"enable":true,"timeGapFrequencyInSec":180,"isRVForClaim":true,"isFSOnClose":false})"},
      {"TriviaConfig", [&] { return eng::Json::ToJson(config.triviaConfig); },
       R"({"enable":true,"triviaFrequncyInSec":250,"speed":20,"rewardCalculationSec":10,"rewardMulForAd":5})"},
      {"AnimatedModelConfig", [&] { return eng::Json::ToJson(config.animatedModelConfig); },
       R"({"enable":true,"visiableAfterClicks":50})"},
      {"AutoCashConfig", [&] { return eng::Json::ToJson(config.autoCashConfig); },
       R"({"tutorialHandDisplaySec":2,"handWillDisplayAfterClick":3})"},
      {"AdsSettings", [&] { return eng::Json::ToJson(config.adsSettings); },
       R"({"clickFrequency":300,"interstitialStartTime":15,"rvInterstitialTimer":0,"interstitialTimer":15,)"
       R"("bannersDisabled":true})"},
      {"GameSettingScreenConfig", [] { return eng::Json::ToJson(GameSettingScreenConfig{}); },
       R"({"privacy_policy_link":"https://dwelvora.example.com/privacy",)"
       R"("help_link":"https://dwelvora.example.com/help","support_mail":"support@dwelvora.example.com",)"
       R"("mail_subject":" - Support Request - Dwelvora"})"},
  };
  // EXPECT rather than ASSERT, so one changed record does not hide changes in the others.
  for (const GoldenCase& c : cases) EXPECT_EQ(c.text(), c.expected) << c.record;
  // None of the texts above contains this flag, so its default is checked directly.
  EXPECT_FALSE(config.isExponentialCost);
  EXPECT_EQ(TriviaConfig::key, "trivia");
}

TEST(GameConfigRecords, ReadingKeepsDefaultsForAbsentKeysAndIgnoresUnknownOnes) {
  // The unknown key holds an array, so the reader has to step over a whole nested value and still
  // pick up the key that follows it.
  auto trivia = eng::Json::Parse<TriviaConfig>(R"({"speed":35.5,"unknownField":[1,2],"enable":false})");
  ASSERT_TRUE(trivia.has_value());
  EXPECT_FALSE(trivia->enable);
  EXPECT_FLOAT_EQ(trivia->speed, 35.5f);
  EXPECT_FLOAT_EQ(trivia->triviaFrequncyInSec, 250.0f);  // absent: compiled default

  // A nested record missing a field keeps that field of the fresh parent's own entry.
  auto reward = eng::Json::Parse<RewardConfig>(R"({"key":{"timeFrequency":30}})");
  // The checks below dereference the optional, so the test must stop here if parsing failed.
  ASSERT_TRUE(reward.has_value());
  EXPECT_EQ(reward->key.timeFrequency, 30);
  // A newly made RewardData would have an empty name and speed 20. Getting "key" and 10 shows that
  // the nested object was read over the parent's existing entry.
  EXPECT_EQ(reward->key.name, "key");
  EXPECT_FLOAT_EQ(reward->key.speed, 10.0f);
  EXPECT_EQ(reward->timeTravel.rewardInfo, (std::vector<int>{250, 300}));
}

TEST(GameConfigRecords, UnreadableTextIsReportedAsFailure) {
  // The four texts fail in different ways: a cut-off object, empty text, a string where a number
  // belongs, and an array at the top level. Failure is an empty optional, so a caller does not
  // receive a half-filled record.
  for (const char* text : {R"({"enable":true,)", "", R"({"visiableAfterClicks":"fifty"})", "[1,2]"}) {
    EXPECT_FALSE(eng::Json::Parse<AnimatedModelConfig>(text).has_value()) << text;
  }
}

struct ChoresOrderCase {
  std::vector<std::string> order;
  std::vector<ChoresGameType> expected;
};

TEST(MiniGamesConfig, GetChoresGameTypesAcceptsOnlyNamesAndNumbersOfDefinedChores) {
  using enum ChoresGameType;
  // In the second row the four texts give four chores in the same order: a plus sign and
  // surrounding spaces are accepted, and 0, 4 and 11 select by enum value. The last number of the
  // third row does not fit in 64 bits and must be refused, not wrapped round to a valid chore.
  const std::vector<ChoresOrderCase> cases = {
      {{"Chore_Sofa", "Sofa", "chore_carpet", "3"}, {Chore_Sofa, Chore_Carpet}},
      {{"0", "11", "+4", " Chore_Shoe "}, {Chore_MatchSocks, Chore_Sandwich, Chore_Ironing, Chore_Shoe}},
      // Numbers that name no chore, and texts that only look like numbers or lists.
      {{"42", "-1", "12", "3x", "0x3", "1e1", "", "3,5", "Chore_Sofa,Chore_Carpet", "99999999999999999999"},
       {}},
      {{}, {}},
  };
  // Opened before the loop, because the warning checked below is written during the conversions.
  eng::LogCapture cap;
  for (const ChoresOrderCase& c : cases) {
    MiniGamesConfig config;
    config.choresGameOrder = c.order;
    EXPECT_EQ(config.GetChoresGameTypes(), c.expected) << ::testing::PrintToString(c.order);
  }
  // A refused entry is skipped with a warning that quotes it; it neither throws nor stops the
  // entries after it from being read.
  EXPECT_TRUE(cap.Contains(eng::LogLevel::Warning, "\"42\" names no chore"));

  // The seven default names must resolve in their listed order; a misspelt default would silently
  // shorten the rotation apart from a warning.
  EXPECT_EQ(MiniGamesConfig{}.GetChoresGameTypes(),
            (std::vector<ChoresGameType>{Chore_Carpet, Chore_MatchSocks, Chore_Refrigerator,
                                         Chore_VegetableChop, Chore_Ironing, Chore_Sofa, Chore_Washroom}));
}

// A type used by this test alone, so its ConfigManager specialization is used nowhere else.
struct Tuning {
  int value = 0;
};

TEST(ConfigManager, LatestAddedConfigIsActiveAndNamedOnesAreStrict) {
  using Manager = ConfigManager<Tuning>;
  // Static state could hold a configuration from earlier use, and the null check below needs an
  // empty start.
  Manager::Clear();
  EXPECT_EQ(Manager::GetConfig(), nullptr);

  auto a = std::make_shared<Tuning>(Tuning{1});
  auto b = std::make_shared<Tuning>(Tuning{2});
  Manager::AddConfig(a);
  Manager::AddConfig(b);
  // Shared pointers compare by address, so this requires the very object that was added, not an
  // equal copy.
  EXPECT_EQ(Manager::GetConfig(), b);

  Manager::AddConfig("low", a);
  EXPECT_EQ(Manager::GetConfig("low"), a);
  // A name cannot be registered twice, and an unknown name throws. The lookup without a name
  // differs: with nothing added it returns null.
  EXPECT_THROW(Manager::AddConfig("low", b), std::invalid_argument);
  EXPECT_THROW(Manager::GetConfig("high"), std::out_of_range);

  // Making the registry object starts the named configurations afresh; the active one stays.
  EXPECT_FALSE(Manager::HasInstance());
  // The named calls above worked with no registry object in existence. Creating it now discards
  // "low", so named configurations must be added after this call if they are to be found.
  Manager::Instance();
  EXPECT_TRUE(Manager::HasInstance());
  EXPECT_THROW(Manager::GetConfig("low"), std::out_of_range);
  // Although a was added by name after b, b is still active: named registration does not change
  // the active configuration.
  EXPECT_EQ(Manager::GetConfig(), b);
  Manager::ReleaseInstnce();
  EXPECT_FALSE(Manager::HasInstance());
  // Drops the active configuration, which releasing the instance is not relied on to do.
  Manager::Clear();
}

}  // namespace

namespace {

TEST(GameConfigRecords, RecordsWithoutAReaderKeepTheirRemoteShape) {
  EXPECT_EQ(eng::Json::ToJson(TimeTravelConfig{}),
            R"({"TIME_TRAVEL_VALUE":[1000,5000,12000,30000],"TIME_TRAVEL_DIAMOND_PRICE":[15,45,80,150],)"
            R"("TIME_TRAVEL_VALUE_USING_AD":300})");
  EXPECT_EQ(eng::Json::ToJson(SpinConfig{}),
            R"({"SPIN_VALUES":"3-200-1-30-60-8-120-60","FREE_SPIN_COUNT":3,)"
            R"("GET_FREE_SPIN_TIME_SPAN_IN_SECOND":86400,"SPEND_DIAMOND_FOR_SPIN":10})");
  EXPECT_EQ(eng::Json::ToJson(LevelUpMechanismConfig{}),
            R"({"enable":true,"interstitial_on_close":false,"lvl_interstitial_frequency":120,)"
            R"("level_progression_time":35,"level_reward_sec":150,"level_reward_ad_mul":3,)"
            R"("level_reward_diamond_mul":3,"level_reward_diamond_cost":3})");
  // Goes out to JSON and back instead of being compared with fixed text, so the value is pinned to
  // float precision but its written form is not.
  auto upgrades = eng::Json::Parse<UpgradesConfig>(eng::Json::ToJson(UpgradesConfig{}));
  ASSERT_TRUE(upgrades.has_value());
  EXPECT_FLOAT_EQ(upgrades->OFFLINE_TIME_UPGRADE_MUL, 0.01f);
  EXPECT_EQ(eng::Json::ToJson(Speed2xConfig{}), R"({"enable":true,"increase_timer_value_by_for_2x":160})");
  EXPECT_EQ(
      eng::Json::ToJson(ExtraValuesConfig{}),
      R"({"levelUpPopupClaimBtnDelay":0,"globalCostMultiplierForPart":1,"globalEarnMultiplierForPart":1})");
  EXPECT_EQ(eng::Json::ToJson(StoreConfig{}), R"({"DIAMONDS_GET_VALUE_USING_AD":3})");
}

TEST(IncrementalCost, LinearAndExponentialProgressions) {
  using MyCurrency::IdleCurrency;
  CostIncrementSystem::IncrementalCostCalculationSystemLinear linear;
  CostIncrementSystem::IncrementalCostCalculationSystemExponential exponential;
  // The linear form adds step times count to the base: 100 + 3 * 2.5 = 107.5.
  EXPECT_FLOAT_EQ(linear.GetNextValueCoin(100.0f, 3, 2.5f), 107.5f);
  EXPECT_FLOAT_EQ(exponential.GetNextValueCoin(2.0f, 4, 3.0f), 24.0f);  // 2^(4-1) * 3
  EXPECT_EQ(linear.GetNextValueCoin(IdleCurrency(100), 3, 2.5f).ToString(), "108");  // 107.5 shown whole
  // The two exponential overloads use different powers. The float one raises to the count minus
  // one and gives 24, while the IdleCurrency one raises to the count itself, so the same arguments
  // give 48.
  EXPECT_EQ(exponential.GetNextValueCoin(IdleCurrency(2), 4, 3.0f).ToString(), "48");  // 2^4 * 3
  // A power beyond the double range still gives a finite amount and returns.
  const IdleCurrency huge = exponential.GetNextValueCoin(IdleCurrency(1e300), 5, 1.0f);
  // 1e300 to the fifth power is 1e1500, far past the largest double near 1.8e308. Value() is the
  // mantissa, which must not become infinite or NaN.
  EXPECT_TRUE(std::isfinite(huge.Value()));
  // Capture starts after the calculations, so the class names found below come from the Init
  // calls.
  eng::LogCapture cap;
  linear.Init();
  exponential.Init();
  EXPECT_TRUE(cap.Contains("IncrementalCostCalculationSystemLinear"));
  EXPECT_TRUE(cap.Contains("IncrementalCostCalculationSystemExponential"));
}

}  // namespace
