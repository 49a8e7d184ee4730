/*
 * Checks what remote configuration values do to the game's records, constants and home data. A
 * test passes pairs of key and text to Apply, which builds the defaults map, gives it to the fake
 * service, puts the pairs in force and runs the appliers; the test then looks at the targets and
 * the log. No fetch and no Update take part, because the fake answers reads from its activated
 * values and defaults straight away. The targets are global, so SetUp builds them anew and
 * TearDown clears them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/config_manager.h"
#include "core/config/constants.h"
#include "core/config/game_config.h"
#include "core/data/data_manager.h"
#include "core/game/game_values.h"
#include "house/data/home_definition.h"
#include "house/data/home_element.h"
#include "house/data/home_value_update_rc.h"
#include "platform/assets/assets.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/services/services.h"
#include "services/remoteconfig/remote_config_appliers.h"
#include "services/remoteconfig/remote_config_service_utility.h"
#include "tests/services/remoteconfig/fake_remote_config.h"

namespace {

using GameConfigSystem::GameConfig;
using Values = std::vector<std::pair<std::string, std::string>>;

class Appliers : public ::testing::Test {
 protected:
  // Installs the fake service, a new GameConfig and the home from the assets, so that the appliers
  // have something to write to.
  void SetUp() override {
    eng::Prefs::SetCurrent(nullptr);
    eng::Services::SetCurrent(std::make_unique<eng::Services>());
    auto fake = std::make_unique<rctest::FakeRemoteConfig>();
    // Borrowed: Services owns the fake, and the pointer is good until TearDown drops that
    // Services.
    service = fake.get();
    eng::Services::Current().SetRemoteConfig(std::move(fake));
    Constants::ResetToDefaults();
    ConfigManager<GameConfig>::Clear();
    ConfigManager<GameConfig>::AddConfig(std::make_shared<GameConfig>());
    std::optional<HomeElement> home = HomeDefinition::Load();
    // A fatal failure in SetUp makes googletest skip the test body, so the tests can rely on a
    // home being in the list.
    ASSERT_TRUE(home);
    GameValues::finalHomeElements.clear();
    GameValues::finalHomeElements.push_back(std::move(*home));
    // Done after the move into the list and not before, so the records are linked at the place
    // where they stay.
    for (HomeElement& h : GameValues::finalHomeElements) h.LinkRecords();
  }
  void TearDown() override {
    GameValues::finalHomeElements.clear();
    ConfigManager<GameConfig>::Clear();
    Constants::ResetToDefaults();
    eng::Services::SetCurrent(nullptr);
    eng::Prefs::SetCurrent(nullptr);
  }

  // Every applier applies `values` as the activated remote values over the defaults map.
  void Apply(const Values& values) {
    RemoteConfigServiceUtility rc;
    // Fills the list of appliers that the steps before and after the remote values work through,
    // so it has to come first.
    rc.FetchListForConfig();
    // The fake keeps the defaults during the call itself, so nothing has to wait for the returned
    // task.
    service->SetDefaults(rc.PreRemoteConfig());
    // Replaces the whole list, so a key that is not in values is answered with its default text,
    // even if an earlier Apply in the same test had set it.
    service->activated = values;
    rc.PostRemoteConfig();
  }

  // Gives the registered record itself, not a copy, so tests can put marks in it before Apply and
  // read the outcome afterwards.
  static GameConfig& Config() { return *ConfigManager<GameConfig>::GetConfig(); }

  rctest::FakeRemoteConfig* service = nullptr;
};

// ---------------------------------------------------------------------------------------------
// The defaults map
// ---------------------------------------------------------------------------------------------

TEST_F(Appliers, DefaultsMapHoldsEveryKeyOnceInOrderWithTheJsonOfFreshRecords) {
  RemoteConfigServiceUtility rc;
  rc.FetchListForConfig();
  // Fourteen appliers stand against fifteen keys below, so the number of entries in the map is not
  // the number of appliers.
  ASSERT_EQ(rc.configs.size(), 14u);
  const eng::ParamMap map = rc.PreRemoteConfig();

  // The order counts as well: keys are compared position by position, so a moved applier fails
  // here even when the set of keys is the same.
  const std::vector<std::string> keys = {"project_type",
                                         "Key",
                                         "exterior_btn_tutorial_click",
                                         "animated_human_model_config",
                                         "autocash_config",
                                         "IS_EXPONENTIAL_COST",
                                         "mini_games_config",
                                         "woodshop_config",
                                         "GAME_DEFAULT_SETTINGS",
                                         "game_values_home_1",
                                         "REWARD_SETTINGS",
                                         "setting_screen_config",
                                         "store_settings",
                                         "trivia_config",
                                         "welcome_screen_config"};
  // Has to stop the test on a mismatch, because the loop below indexes the map by the length of
  // keys and would run past the end of a shorter map.
  ASSERT_EQ(map.size(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(map[i].first, keys[i]) << i;

  // Returns a reference, so a missing key needs an object that outlives the call. The static empty
  // value serves for that and makes the comparison fail in place of a read through a dangling
  // reference.
  auto value = [&](const std::string& key) -> const eng::ParamValue& {
    for (const auto& [k, v] : map)
      if (k == key) return v;
    static eng::ParamValue none;
    return none;
  };
  EXPECT_EQ(value("project_type"), eng::ParamValue("localValue"));
  EXPECT_EQ(value("Key"), eng::ParamValue("KeyValue"));
  EXPECT_EQ(value("exterior_btn_tutorial_click"), eng::ParamValue(125));  // an integer, not a text
  EXPECT_EQ(value("IS_EXPONENTIAL_COST"), eng::ParamValue(false));        // a boolean
  // Compared with the asset's own text, so the default for the home is that text unchanged and not
  // a record written out again.
  EXPECT_EQ(value("game_values_home_1"), eng::ParamValue(*eng::Assets::LoadText("game_values_home_1")));

  // These texts pin the field names, their order and the form of the numbers. A renamed field
  // fails here, where a remote text that still used the old name would no longer reach its field.
  const std::vector<std::pair<std::string, std::string>> records = {
      {"GAME_DEFAULT_SETTINGS", R"({"defaultCoinPerSec":1,"defaultCoin":200000,"defaultDiamonds":50})"},
      {"REWARD_SETTINGS",
       R"({"enable":true,"timeTravel":{"name":"timeTravel","enable":true,"timeFrequency":75,"speed":10,"rewardInfo":[250,300]},)"
       R"("freeDiamonds":{"name":"freeDiamonds","enable":true,"timeFrequency":95,"speed":10,"rewardInfo":[5,8]},)"
       R"("key":{"name":"key","enable":true,"timeFrequency":200,"speed":10,"rewardInfo":[1]}})"},
      {"welcome_screen_config",
       R"({"enable":true,"minTimeForOfflineInSec":10,"maxTimeForOfflineInSec":10,"offlinePercentage":0.1,)"
       R"("diamondsValue":10,"diamondMultiplier":3,"multiply":[3,4,5,6,5,4,3]})"},
      {"mini_games_config",
       R"({"enable":true,"rewardValueInSec":20,"adMul":10,"timeGapFrequencyInSec":180,"progressRequiredToCompleteLevel":0.9,)"
       R"("tutorialActivateAfterClick":25,"choresGameOrder":["Chore_Carpet","Chore_MatchSocks","Chore_Refrigerator",)"
       R"("Chore_VegetableChop","Chore_Ironing","Chore_Sofa","Chore_Washroom"]})"},
      {"woodshop_config",
       R"({"enable":true,"timeGapFrequencyInSec":180,"isRVForClaim":true,"isFSOnClose":false})"},
      {"trivia_config",
       R"({"enable":true,"triviaFrequncyInSec":250,"speed":20,"rewardCalculationSec":10,"rewardMulForAd":5})"},
      {"animated_human_model_config", R"({"enable":true,"visiableAfterClicks":50})"},
      {"autocash_config", R"({"tutorialHandDisplaySec":2,"handWillDisplayAfterClick":3})"},
      {"setting_screen_config",
       R"({"privacy_policy_link":"https://dwelvora.example.com/privacy","help_link":"https://dwelvora.example.com/help",)"
       R"("support_mail":"support@dwelvora.example.com","mail_subject":" - Support Request - Dwelvora"})"},
      {"store_settings",
       R"({"TimeTravelSec":[1000,5000,12000,30000],"TimeTravelDiamondsPrice":[15,50,75,100],"timeTravelUsingAdsec":90,"diamondsUsingAd":5})"},
  };
  for (const auto& [key, json] : records) EXPECT_EQ(value(key), eng::ParamValue(json)) << key;

  // The defaults read back into records that write the same text, and every applier accepts them:
  // applying the defaults changes nothing.
  eng::LogCapture cap;
  // Joins four records into one text, so a change in any of them shows in a single comparison.
  const std::string before =
      eng::Json::ToJson(Config().rewardConfig) + eng::Json::ToJson(Config().storeData) +
      eng::Json::ToJson(Config().welcomeScreenConfig) + eng::Json::ToJson(Config().miniGamesConfig);
  // With no activated values the fake answers from the defaults map, so the appliers read back the
  // very texts checked above.
  Apply({});
  EXPECT_FALSE(cap.Contains("Invalid Data"));
  EXPECT_EQ(eng::Json::ToJson(Config().rewardConfig) + eng::Json::ToJson(Config().storeData) +
                eng::Json::ToJson(Config().welcomeScreenConfig) + eng::Json::ToJson(Config().miniGamesConfig),
            before);
}

// ---------------------------------------------------------------------------------------------
// Valid remote values replace their targets
// ---------------------------------------------------------------------------------------------

TEST_F(Appliers, ValidRemoteValuesReplaceEveryTarget) {
  // Covers plain text, a number, a boolean and JSON records in one pass, so a value that lands on
  // the wrong target shows. The number and the boolean arrive as text and are converted on the
  // way. Some values sit at an edge that still passes: a progress of exactly 1, and two store
  // lists that are shorter than the default but equal in length.
  Apply(
      {{"Key", "GroupB"},
       {"exterior_btn_tutorial_click", "40"},
       {"IS_EXPONENTIAL_COST", "true"},
       {"animated_human_model_config", R"({"enable":false,"visiableAfterClicks":7})"},
       {"autocash_config", R"({"tutorialHandDisplaySec":4})"},
       {"mini_games_config", R"({"adMul":3,"progressRequiredToCompleteLevel":1})"},
       {"woodshop_config", R"({"isFSOnClose":true})"},
       {"GAME_DEFAULT_SETTINGS", R"({"defaultDiamonds":9})"},
       {"REWARD_SETTINGS",
        R"({"key":{"name":"key","enable":false,"timeFrequency":5,"speed":1,"rewardInfo":[2]}})"},
       {"setting_screen_config",
        R"({"privacy_policy_link":"https://a.example/p","help_link":"http://a.example/h","support_mail":"help@a.example","mail_subject":"Hi"})"},
       {"store_settings", R"({"TimeTravelSec":[60,120],"TimeTravelDiamondsPrice":[1,2]})"},
       {"trivia_config", R"({"rewardMulForAd":2})"},
       {"welcome_screen_config", R"({"diamondsValue":3,"multiply":[1,1,1,2,1,1,1]})"},
       {"game_values_home_1",
        R"({"homeID":1,"roomList":[{"roomID":0,"name":"Bedroom","keysRequiredToUnlock":0,)"
        R"("elementList":[{"elementID":1,"displayName":"Walls","defaultUnitsCost":7,)"
        R"("unitBoostPerSecond":2,"maxLimit":3,"keysAwarded":1,"defaultUnitsCostMultiplier":1.5}]}]})"}});

  // The targets lie in different places: Key goes to DataManager, the click count and the four
  // setting texts to Constants, the other records to GameConfig and the home values to GameValues.
  EXPECT_EQ(DataManager::GetString("Key"), "GroupB");
  EXPECT_EQ(Constants::exterior_btn_tutorial_click, 40);
  const GameConfig& c = Config();
  EXPECT_TRUE(c.isExponentialCost);
  EXPECT_FALSE(c.animatedModelConfig.enable);
  EXPECT_EQ(c.autoCashConfig.tutorialHandDisplaySec, 4.0f);
  EXPECT_EQ(c.autoCashConfig.handWillDisplayAfterClick, 3.0f);  // absent keys keep the fresh record's value
  EXPECT_EQ(c.miniGamesConfig.adMul, 3.0f);
  EXPECT_TRUE(c.woodGameGamesConfig.isFSOnClose);
  EXPECT_EQ(c.gameDefaultSettings.defaultDiamonds, 9);
  EXPECT_EQ(c.rewardConfig.key.rewardInfo, std::vector<int>({2}));
  EXPECT_EQ(Constants::privacy_policy_link, "https://a.example/p");
  EXPECT_EQ(Constants::help_link, "http://a.example/h");
  EXPECT_EQ(Constants::support_mail, "help@a.example");
  EXPECT_EQ(Constants::mail_subject, "Hi");
  EXPECT_EQ(c.storeData.TimeTravelSec, std::vector<int>({60, 120}));
  EXPECT_EQ(c.triviaConfig.rewardMulForAd, 2.0f);
  EXPECT_EQ(c.welcomeScreenConfig.diamondsValue, 3);

  // Still one home, so the record was written into the existing one and did not add a second.
  ASSERT_EQ(GameValues::finalHomeElements.size(), 1u);
  // Found by ID in the live home. The remote record names this one element, with a maxLimit of 3,
  // and leaves the rest of the home out.
  const Element* walls = GameValues::finalHomeElements[0].FindElement(static_cast<ElementID>(1));
  ASSERT_NE(walls, nullptr);
  EXPECT_EQ(walls->MaxLimit, 3);
}

// ---------------------------------------------------------------------------------------------
// Unreadable and invalid values: each applier's policy
// ---------------------------------------------------------------------------------------------

TEST_F(Appliers, UnreadableOrInvalidValuesFollowEachAppliersPolicyAndSpareTheOthers) {
  // Kept means a refused value leaves the record as it was, marks included. Fresh means the record
  // is replaced by a newly made one, so its marks are lost.
  enum class Expect { Kept, Fresh };
  struct Case {
    const char* key;
    const char* value;
    const char* applier;
    Expect expect;
  };
  // Refusals come from text that cannot be read and from readable text with unfit values. Store
  // lists fail at 3 against 2 entries and also at five each, although two each and four each pass
  // in other tests. A multiply list of six is one short of the default's seven, and a progress of
  // 0 or 1.5 lies outside the range in which 0.9 and 1 pass. The woodshop text is valid JSON but
  // an array, and 1.5 clicks is a number but not a whole one.
  const Case cases[] = {
      {"store_settings", "{not json", "RemoteConfigStore", Expect::Fresh},
      {"store_settings", R"({"TimeTravelSec":[1,2,3],"TimeTravelDiamondsPrice":[1,2]})", "RemoteConfigStore",
       Expect::Fresh},
      {"store_settings", R"({"TimeTravelSec":[1,2,3,4,5],"TimeTravelDiamondsPrice":[1,2,3,4,5]})",
       "RemoteConfigStore", Expect::Fresh},
      {"store_settings", R"({"diamondsUsingAd":-5})", "RemoteConfigStore", Expect::Fresh},
      {"welcome_screen_config", R"({"multiply":[3,4,5,6,5,4]})", "RemoteConfigWelcomeScreen", Expect::Fresh},
      {"welcome_screen_config", R"({"offlinePercentage":-0.5})", "RemoteConfigWelcomeScreen", Expect::Fresh},
      {"autocash_config", R"({"tutorialHandDisplaySec":"two"})", "RemoteConfigAutoCash", Expect::Fresh},
      {"mini_games_config", "{not json", "RemoteConfigForMinigames", Expect::Kept},
      {"mini_games_config", R"({"progressRequiredToCompleteLevel":0})", "RemoteConfigForMinigames",
       Expect::Kept},
      {"mini_games_config", R"({"progressRequiredToCompleteLevel":1.5})", "RemoteConfigForMinigames",
       Expect::Kept},
      {"REWARD_SETTINGS", "{not json", "RemoteConfigReward", Expect::Kept},
      {"GAME_DEFAULT_SETTINGS", R"({"defaultCoinPerSec":-1})", "RemoteConfigGameDefaultSettings",
       Expect::Kept},
      {"trivia_config", R"({"rewardCalculationSec":-10})", "RemoteConfigTrivia", Expect::Kept},
      {"woodshop_config", "[]", "RemoteConfigForWoodGamegames", Expect::Kept},
      {"animated_human_model_config", R"({"visiableAfterClicks":1.5})", "RemoteConfigAnimatedModel",
       Expect::Kept},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value);
    GameConfig& config = Config();
    // Assigns into the registered record, so the reference stays good and nothing from the case
    // before carries over.
    config = GameConfig{};
    // Marks that tell a kept record from a fresh one.
    config.storeData.diamondsUsingAd = 77;
    config.welcomeScreenConfig.diamondsValue = 77;
    config.autoCashConfig.handWillDisplayAfterClick = 77;
    config.miniGamesConfig.adMul = 77;
    // Two of the reward kinds are marked, because their record holds several and one could be
    // replaced without the other.
    config.rewardConfig.freeDiamonds.rewardInfo = {77};
    config.rewardConfig.timeTravel.rewardInfo = {77};
    config.gameDefaultSettings.defaultDiamonds = 77;
    config.triviaConfig.rewardMulForAd = 77;
    config.woodGameGamesConfig.timeGapFrequencyInSec = 77;
    config.animatedModelConfig.visiableAfterClicks = 77;

    eng::LogCapture cap;
    // A good value for another key goes through whatever happens to the bad one.
    const bool triviaIsBad = std::string(c.key) == "trivia_config";
    Values values = {{c.key, c.value}};
    // Left out when trivia itself is under test: the fake answers a repeated key with its first
    // entry, so a second value would go unread.
    if (!triviaIsBad) values.emplace_back("trivia_config", R"({"speed":3})");
    Apply(values);

    // The log entry has to name the applier, which ties the refusal to the key under test and not
    // to another applier.
    EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, std::string("Remote config, Invalid Data ") + c.applier));
    // The mark of the record under test: still there (kept), or the fresh record's value.
    const std::string key = c.key;
    const bool fresh = c.expect == Expect::Fresh;
    // The branches for kept records set no freshValue. It stays 0 there and is not read, because
    // the comparison then uses 77.
    double mark = 0, freshValue = 0;
    if (key == "store_settings") {
      mark = config.storeData.diamondsUsingAd, freshValue = 5;
    } else if (key == "welcome_screen_config") {
      mark = config.welcomeScreenConfig.diamondsValue, freshValue = 10;
    } else if (key == "autocash_config") {
      mark = config.autoCashConfig.handWillDisplayAfterClick, freshValue = 3;
    } else if (key == "mini_games_config") {
      mark = config.miniGamesConfig.adMul;
    } else if (key == "REWARD_SETTINGS") {
      // Folds two marks into one number: 77 + 77 - 77 gives 77 when both have stayed. A fresh
      // record would give 5 + 250 - 77 = 178.
      mark = config.rewardConfig.freeDiamonds.rewardInfo.at(0) +
             config.rewardConfig.timeTravel.rewardInfo.at(0) - 77;
    } else if (key == "GAME_DEFAULT_SETTINGS") {
      mark = config.gameDefaultSettings.defaultDiamonds;
    } else if (key == "trivia_config") {
      mark = config.triviaConfig.rewardMulForAd;
    } else if (key == "woodshop_config") {
      mark = config.woodGameGamesConfig.timeGapFrequencyInSec;
    } else if (key == "animated_human_model_config") {
      mark = config.animatedModelConfig.visiableAfterClicks;
    }
    // No marked field has 77 as its default; diamondsUsingAd has 5 and diamondsValue 10, for
    // example. A kept record therefore cannot be mistaken for a fresh one.
    EXPECT_EQ(mark, fresh ? freshValue : 77.0);
    if (!triviaIsBad) {
      // The default speed is 20, so 3 shows that the good trivia value was applied although
      // another key was refused.
      EXPECT_EQ(config.triviaConfig.speed, 3.0f);
    }
  }
}

// The targets are first set to values other than the defaults, true against false and 60 against
// 125. A target that was left alone can so be told from one that was put back to its default.
TEST_F(Appliers, TypedValuesThatAreNotTheirTypeLeaveTheirTargets) {
  Config().isExponentialCost = true;
  Constants::exterior_btn_tutorial_click = 60;
  Apply({{"IS_EXPONENTIAL_COST", "yes"}, {"exterior_btn_tutorial_click", "abc"}});
  EXPECT_TRUE(Config().isExponentialCost);
  EXPECT_EQ(Constants::exterior_btn_tutorial_click, 60);
  // The number fits in 64 bits, so the fake still returns it as a valid long. The refusal has to
  // come from the step down to int, whose largest value is 2147483647.
  Apply({{"exterior_btn_tutorial_click", "99999999999"}});  // beyond int
  EXPECT_EQ(Constants::exterior_btn_tutorial_click, 60);
}

// One unfit text refuses the whole record. The cases cover links with another scheme, with a
// space, with a control character and with a user part before the host, then mail addresses with a
// query, with an extra argument and without an @, and last a subject with a line break.
TEST_F(Appliers, SettingsLinksMustBeWebLinksAndThePlainAddressOrAllFourTextsStay) {
  // A copy taken before the loop, so it keeps the default while the rounds reset and apply the
  // constants.
  const std::string good = Constants::help_link;
  const char* bad[] = {
      R"x({"help_link":"javascript:alert(1)"})x",
      R"({"privacy_policy_link":"file:///etc/passwd"})",
      R"({"help_link":"https://a.example/x y"})",
      R"({"help_link":"https://a.example/\u0007"})",
      R"({"help_link":"https://trusted.example@evil.example/"})",
      R"({"support_mail":"a@b.example?cc=c@d.example"})",
      R"({"support_mail":"a@b.example -x"})",
      R"({"support_mail":"not-an-address"})",
      R"({"mail_subject":"line\nbreak"})",
  };
  for (const char* value : bad) {
    SCOPED_TRACE(value);
    Constants::ResetToDefaults();
    eng::LogCapture cap;
    // Skipping the opening brace with value + 1 joins the bad field to a fit one, as in
    // {"mail_subject":"changed","help_link":...}. The subject then shows whether part of a refused
    // record got through. In the last case mail_subject stands twice, first fit and then with the
    // line break.
    Apply({{"setting_screen_config", std::string(R"({"mail_subject":"changed",)") + (value + 1)}});
    EXPECT_TRUE(cap.Contains("Remote config, Invalid Data RemoteConfigSettings"));
    EXPECT_EQ(Constants::help_link, good);
    EXPECT_EQ(Constants::mail_subject, " - Support Request - Dwelvora");
  }
}

// ---------------------------------------------------------------------------------------------
// The home values
// ---------------------------------------------------------------------------------------------

TEST_F(Appliers, EachRewardKindIsCheckedOnItsOwnAndTheFitOnesApply) {
  GameConfig& config = Config();
  config = GameConfig{};
  // The marks sit on the two kinds that are about to be refused. Fresh records would hold 200 and
  // [5,8] here, so a reset would show as well.
  config.rewardConfig.key.timeFrequency = 77;
  config.rewardConfig.freeDiamonds.rewardInfo = {77};
  eng::LogCapture cap;
  // A frequency of 0 would stop the bubbles; an empty reward list has nothing to pay.
  Apply(
      {{"REWARD_SETTINGS",
        R"({"timeTravel":{"name":"timeTravel","enable":true,"timeFrequency":30,"speed":2,"rewardInfo":[9]},)"
        R"("freeDiamonds":{"name":"freeDiamonds","timeFrequency":5,"rewardInfo":[]},)"
        R"("key":{"name":"key","enable":true,"timeFrequency":0,"speed":1,"rewardInfo":[1]}})"}});
  // The fit kind takes its new values although its two neighbours in the same text are refused.
  EXPECT_EQ(config.rewardConfig.timeTravel.timeFrequency, 30);
  EXPECT_EQ(config.rewardConfig.timeTravel.rewardInfo, std::vector<int>{9});
  EXPECT_EQ(config.rewardConfig.key.timeFrequency, 77);
  EXPECT_EQ(config.rewardConfig.freeDiamonds.rewardInfo, std::vector<int>{77});
  EXPECT_TRUE(cap.Contains(eng::LogLevel::Warning,
                           "REWARD_SETTINGS\" cannot be used: key.timeFrequency must be above 0"));
  EXPECT_TRUE(cap.Contains("freeDiamonds.rewardInfo must not be empty"));
  // One entry for each refused kind: key and freeDiamonds make two, and timeTravel adds none.
  EXPECT_EQ(cap.Count("Remote config, Invalid Data RemoteConfigReward"), 2);
}

TEST_F(Appliers, HomeValuesApplyEntryByEntryAndAnUnreadableRecordChangesNothing) {
  const std::string shipped = *eng::Assets::LoadText("game_values_home_1");
  // Looks the element up again at each call, so a check made after Apply does not rest on a
  // pointer taken before it.
  auto element = [](int id) {
    return GameValues::finalHomeElements[0].FindElement(static_cast<ElementID>(id));
  };
  const int limitBefore = element(1)->MaxLimit;

  {
    eng::LogCapture cap;
    // Kept to compare addresses afterwards: the same address with the same limit means that the
    // list was not rebuilt.
    const HomeElement* live = &GameValues::finalHomeElements[0];
    Apply({{"game_values_home_1", "{not json"}});
    EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, "Home data not updated from RV values"));
    // This message has a line break where the other appliers put their name, so the name and the
    // parser's error are looked for separately.
    EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, "Remote config, Invalid Data \n"));
    EXPECT_TRUE(cap.Contains("syntax error"));
    EXPECT_TRUE(cap.Contains("RemoteConfigGameValues"));
    EXPECT_EQ(&GameValues::finalHomeElements[0], live);  // the same list, untouched
    EXPECT_EQ(element(1)->MaxLimit, limitBefore);
  }

  // Unfit entries (a limit of 0, a cost multiplier of 0, a negative key count) keep their own values;
  // everything else in the record applies.
  std::optional<HomeValueUpdateRC> record = HomeValueUpdateRC::FromJson(shipped);
  ASSERT_TRUE(record);
  // Points into the parsed record, so the edits below change what ToJson writes later. The shipped
  // record is edited instead of writing a new one, so its other entries still fit the live home.
  HomeValueUpdateRC::RoomElementRC* room = nullptr;
  for (auto& r : record->roomList)
    for (auto& e : r.elementList)
      if (e.elementID == 1) room = &r;
  ASSERT_NE(room, nullptr);
  // Each of the three edits below takes an element of its own.
  ASSERT_GE(room->elementList.size(), 3u);
  // Matches by room ID and not by position, and gives null when the home has no such room, which
  // is why an ASSERT stands before the first use.
  auto liveRoom = [&]() -> const RoomElement* {
    for (const RoomElement& r : GameValues::finalHomeElements[0].Rooms)
      if (static_cast<int>(r.roomID) == room->roomID) return &r;
    return nullptr;
  };
  ASSERT_NE(liveRoom(), nullptr);
  const int roomKeysBefore = liveRoom()->KeysRequiredToUnlock;
  room->keysRequiredToUnlock = -3;
  room->elementList[0].maxLimit = 0;
  room->elementList[1].defaultUnitsCostMultiplier = 0.0f;
  // The fit change among the unfit ones. It has to arrive, which tells a refusal entry by entry
  // from a refusal of the whole record.
  room->elementList[2].displayName = "Renamed";
  // The edits went by position in the record, but the live home is searched by ID, so the IDs are
  // noted here.
  const int id0 = room->elementList[0].elementID, id1 = room->elementList[1].elementID;
  const float multiplierBefore = element(id1)->DefaultUnitsCostMultiplier;
  eng::LogCapture cap;
  Apply({{"game_values_home_1", record->ToJson()}});
  // An unfit entry is logged by itself and does not count as an invalid record. This check has to
  // stand before the last Apply, which does log Invalid Data into the same capture.
  EXPECT_FALSE(cap.Contains("Invalid Data"));
  EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, "maxLimit 0 is below 1"));
  EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, "defaultUnitsCostMultiplier is not a number above 0"));
  EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, "keysRequiredToUnlock -3 is negative"));
  // The limit was read from element 1, so this comparison relies on the room's first element
  // having that same limit.
  EXPECT_EQ(element(id0)->MaxLimit, limitBefore);
  EXPECT_EQ(element(id1)->DefaultUnitsCostMultiplier, multiplierBefore);
  EXPECT_EQ(element(room->elementList[2].elementID)->title, "Renamed");
  EXPECT_EQ(liveRoom()->KeysRequiredToUnlock, roomKeysBefore);

  // No home to update is a failure as well.
  GameValues::finalHomeElements.clear();
  // The text is the shipped one, which was parsed without trouble above, so the failure comes from
  // the empty list alone.
  Apply({{"game_values_home_1", shipped}});
  EXPECT_TRUE(cap.Contains("Remote config, Invalid Data \n"));
  // The record is not turned into a new home when there is none to update.
  EXPECT_TRUE(GameValues::finalHomeElements.empty());
}

}  // namespace
