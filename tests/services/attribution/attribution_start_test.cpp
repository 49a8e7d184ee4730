/*
 * Runs the attribution start against a local SDK in a temporary directory and judges it by the
 * SDK's state, its record file and the log. A test installs services, adds a starter component to
 * an object and runs frames; the SDK notes its calls in attribution.jsonl, which Records reads
 * back. A hook on the Update phase drives the services too, so running frames moves both the
 * components and the SDK on. Further tests look up event tokens by name, also in the settings
 * under assets, and turn a policy text into links.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/config/constants.h"
#include "core/util/dont_destroy_object.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/services/local_ads_kit.h"
#include "platform/services/local_attribution_sdk.h"
#include "platform/services/services.h"
#include "services/attribution/attribution_event_tokens.h"
#include "services/attribution/attribution_example.h"
#include "services/attribution/attribution_ids.h"
#include "services/attribution/attribution_integration.h"
#include "services/attribution/attribution_start.h"
#include "services/attribution/copy_privacy_policy_to_gdpr.h"
#include "tests/platform/services/service_test_support.h"
#include "tests/support/engine_harness.h"

namespace {

constexpr const char* kAppToken = "abcdef123456";

class Attribution : public ::testing::Test {
 protected:
  // Fills the settings without installing services; Install puts them in force, and a test may
  // build its services from other settings instead.
  void SetUp() override {
    settings.attribution.appToken = kAppToken;
    settings.attribution.deferredDeeplink = "https://open.example.com/room?campaign=c0ffee&click=42#top";
    settings.attribution.deeplinkDelayFrames = 1;
    // The Android token comes first in the pair and the iOS token second.
    settings.attribution.eventTokens = {{"watch_rewarded_5", {"and005", "ios005"}}};
    // Looks up the current Services in each frame instead of keeping a reference, because tests
    // install theirs after SetUp and some replace them between rounds.
    h.GetEngine().AddPhaseHook(eng::FramePhase::Update,
                               [] { eng::Services::Current().Update(1.0f / 60.0f); });
  }
  // TEST_MODE is global, so a value left at true would change the start in tests that run later.
  void TearDown() override {
    Constants::TEST_MODE = false;
    eng::Services::SetCurrent(nullptr);
  }

  void Install() {
    eng::Services::SetCurrent(eng::Services::CreateLocal(eng::test::MakeContext(dir), settings));
  }
  // A cast to a reference throws std::bad_cast if another kind of SDK is installed, so a wrong
  // setup stops the test at once. Call it again after Install instead of keeping the result, since
  // the old SDK goes with its Services.
  eng::LocalAttributionSdk& Sdk() {
    return dynamic_cast<eng::LocalAttributionSdk&>(eng::Services::Current().Attribution());
  }
  // Reads the whole file at each call, so a count covers what has been written since the file was
  // last removed.
  std::vector<nlohmann::ordered_json> Records(const std::string& op) {
    std::vector<nlohmann::ordered_json> out;
    for (auto& r : eng::test::ReadRecords(dir.Path() / "attribution.jsonl"))
      if (r["op"] == op) out.push_back(r);
    return out;
  }

  eng::test::TempDir dir;
  eng::ServiceSettings settings;
  eng::test::EngineHarness h;
};

TEST_F(Attribution, FullStartFollowsTestModeAndKeepsItsHostAndTheLinkQueryPrivate) {
  struct Case {
    bool testMode;
    eng::AttributionEnvironment environment;
    eng::AttributionLogLevel level;
    const char* environmentText;
    const char* loggedLink;
  };
  const Case cases[] = {
      {false, eng::AttributionEnvironment::Production, eng::AttributionLogLevel::Info, "production",
       "Deeplink URL: https://open.example.com/room"},
      {true, eng::AttributionEnvironment::Sandbox, eng::AttributionLogLevel::Verbose, "sandbox",
       "Deeplink URL: https://open.example.com/room?campaign=c0ffee&click=42#top"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.environmentText);
    // The second round would otherwise count the first round's start record as well and find two.
    std::filesystem::remove(dir.Path() / "attribution.jsonl");
    Install();
    // Set before the frames run, because the start takes its environment and log level from it.
    Constants::TEST_MODE = c.testMode;
    eng::LogCapture cap;
    eng::GameObject* starter = eng::GameObject::Create("attribution");
    starter->AddComponent<AttributionIntegration>();
    // Covers the start itself and the deferred link, which the settings hold back by one more
    // frame.
    h.RunFrames(4);

    ASSERT_TRUE(Sdk().IsStarted());
    const eng::AttributionConfig& config = Sdk().Config();
    EXPECT_EQ(config.environment, c.environment);
    EXPECT_EQ(config.logLevel, c.level);
    EXPECT_TRUE(config.allowSuppressLogLevel);
    EXPECT_TRUE(config.sendInBackground);
    auto starts = Records("start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["params"]["environment"], c.environmentText);

    eng::GameObject* host = eng::GameObject::Find(Sdk().HostObjectName());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(config.deeplinkReceiver, host->GetName());
    EXPECT_NE(host->GetComponent<AttributionSdkHost>(), nullptr);
    EXPECT_NE(host->GetComponent<DontDestroyObject>(), nullptr);

    EXPECT_TRUE(cap.Contains(c.loggedLink));
    // The short link is also the beginning of the full one, so finding it proves little by itself;
    // the absent campaign value shows that the query was cut.
    if (!c.testMode) {
      EXPECT_FALSE(cap.Contains("c0ffee"));
    }
    // Holds in both modes: even the verbose log leaves the application token out.
    EXPECT_FALSE(cap.Contains(kAppToken));
    eng::Destroy(starter);
    // The host carries DontDestroyObject, so it is destroyed here by name; left over, it could be
    // found in place of the next round's host.
    eng::Destroy(host);
    h.RunFrames(1);
  }
}

TEST_F(Attribution, TwoStartersStartTheSdkOnce) {
  Install();
  eng::LogCapture cap;
  eng::GameObject* starter = eng::GameObject::Create("attribution");
  starter->AddComponent<AttributionIntegration>();
  starter->AddComponent<AttributionExample>();
  h.RunFrames(2);

  EXPECT_EQ(Records("start").size(), 1u);
  // Indexing a JSON object that is not const with an absent key yields null, so this passes when
  // the record has no duplicate field.
  EXPECT_TRUE(Records("start")[0]["duplicate"].is_null());
  EXPECT_TRUE(
      cap.Contains(eng::LogLevel::Warning, "AttributionExample: the attribution SDK is already running"));
  EXPECT_EQ(AttributionExample::Instance.Get(), starter->GetComponent<AttributionExample>());
  // Counts over the root objects, because a search by name gives one object and would hide a
  // second host.
  int hosts = 0;
  for (eng::GameObject* root : h.GetEngine().AllRootObjects())
    hosts += root->GetName() == Sdk().HostObjectName();
  EXPECT_EQ(hosts, 1);
}

TEST_F(Attribution, MilestoneEventIsBuiltOnTheAndroidTokenAndReachesTheSdk) {
  Install();
  eng::GameObject::Create("attribution")->AddComponent<AttributionIntegration>();
  h.RunFrames(1);
  eng::LogCapture cap;
  eng::AttributionTokenPair tokens = AttributionIDs::EventTokens("watch_rewarded_5");
  // The arguments go iOS first and Android second, the reverse of the order in the settings, so
  // the two are easy to swap.
  eng::AttributionEvent event =
      AttributionExample::GetAttributionEventNameIOSAndroid("watch_rewarded_5", tokens.ios, tokens.android);
  EXPECT_EQ(event.token, "and005");
  EXPECT_TRUE(cap.Contains("watch_rewarded_5"));
  eng::Services::Current().Attribution().TrackEvent(event);
  ASSERT_EQ(Records("event").size(), 1u);
  EXPECT_EQ(Records("event")[0]["params"]["token"], "and005");
  // The log may name the milestone but not the token it stands for.
  EXPECT_FALSE(cap.Contains("and005"));
}

// Both rounds end alike: no identifiers, a refused start and no host object. The malformed text
// stops after an opening brace, so it cannot be parsed.
TEST_F(Attribution, MissingOrMalformedSettingsLeaveNoIdentifiersAndAStartThatIsRefused) {
  const std::pair<const char*, const char*> files[] = {{"missing", nullptr},
                                                       {"malformed", "{\"attribution\": {"}};
  for (const auto& [name, text] : files) {
    SCOPED_TRACE(name);
    std::filesystem::remove(dir.Path() / "services.json");
    if (text) eng::test::WriteText(dir.Path() / "services.json", text);
    eng::LogCapture cap;
    // No settings are passed here, so they are taken from services.json in the test's directory.
    eng::Services::SetCurrent(eng::Services::CreateLocal(eng::test::MakeContext(dir)));
    if (text) {
      EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, "the built-in defaults are used"));
    }
    EXPECT_EQ(AttributionIDs::android(), "");
    EXPECT_EQ(AttributionIDs::EventTokens("watch_rewarded_5").android, "");
    EXPECT_EQ(ATTRIBUTION_EVENT_TOKENS::D1_RETAINED(), "");

    eng::GameObject* starter = eng::GameObject::Create("attribution");
    starter->AddComponent<AttributionIntegration>();
    h.RunFrames(2);
    EXPECT_FALSE(Sdk().IsStarted());
    EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, "refused to start: the application token is missing"));
    EXPECT_EQ(eng::GameObject::Find(Sdk().HostObjectName()), nullptr);
    eng::Destroy(starter);
    h.RunFrames(1);
  }
}

TEST_F(Attribution, TokenTableNamesMatchTheShippedSettingsFile) {
  eng::LogCapture cap;
  auto shipped = eng::ServiceSettings::Load("assets/services/services.json");
  eng::Services::SetCurrent(eng::Services::CreateLocal(eng::test::MakeContext(dir), shipped));
  EXPECT_EQ(ATTRIBUTION_EVENT_TOKENS::Names.size(), 44u);
  EXPECT_EQ(ATTRIBUTION_EVENT_TOKENS::Names.front(), std::string_view("D1_RETAINED"));
  EXPECT_EQ(ATTRIBUTION_EVENT_TOKENS::Names.back(), std::string_view("level_Achieved_100"));
  // Ties the table to the settings file: a name that is missing or spelled differently on either
  // side yields no valid token and fails here with that name.
  for (std::string_view n : ATTRIBUTION_EVENT_TOKENS::Names) {
    EXPECT_TRUE(eng::IsValidAttributionEventToken(ATTRIBUTION_EVENT_TOKENS::Get(n))) << n;
  }
  EXPECT_EQ(ATTRIBUTION_EVENT_TOKENS::watch_rewarded_5(), ATTRIBUTION_EVENT_TOKENS::Get("watch_rewarded_5"));
  for (const char* milestone : {"watch_rewarded_5", "watch_rewarded_15"}) {
    eng::AttributionTokenPair pair = AttributionIDs::EventTokens(milestone);
    EXPECT_TRUE(eng::IsValidAttributionEventToken(pair.android)) << milestone;
    EXPECT_TRUE(eng::IsValidAttributionEventToken(pair.ios)) << milestone;
  }
  EXPECT_TRUE(eng::IsValidAttributionAppToken(AttributionIDs::GetAttributionID()));
}

// Both kinds of line ending and outer spaces are trimmed away. A text of line breaks alone gives
// an empty list, not a list of empty links.
TEST(CopyPrivacyPolicy, KeepsExactlyTheNonEmptyTrimmedLines) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"https://a.example/p\n\nhttps://b.example/q\n", {"https://a.example/p", "https://b.example/q"}},
      {"https://a.example/p\r\n\r\nhttps://b.example/q\r\n", {"https://a.example/p", "https://b.example/q"}},
      {"  https://a.example/p  ", {"https://a.example/p"}},
      {"\n\n", {}},
  };
  eng::test::TempDir dir;
  eng::LocalAdsKit kit(eng::test::MakeContext(dir), {}, nullptr);
  for (const auto& [text, links] : cases) {
    CopyPrivacyPolicyToGDPR copier;
    // The kit is shared by the cases, so the last one also shows that an empty result replaces the
    // link left by the case before.
    copier.gDPRSettings = &kit;
    copier.textAsset = text;
    EXPECT_EQ(copier.UpdatePolicy(), links);
    EXPECT_EQ(kit.PrivacyPolicyLinks(), links);
  }
}

}  // namespace
