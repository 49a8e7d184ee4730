/*
 * Checks how ServiceSettings turns a JSON file into settings and what it logs on the way. Load
 * starts from a path and Parse from text; in both cases a problem costs only the affected values,
 * which keep their defaults, and it is reported in the log. The tests therefore pair the resulting
 * fields with a LogCapture made before the read. The last test reads the file shipped with the
 * game, so a change to that file can make it fail.
 */
#include "platform/services/service_settings.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/services/attribution_sdk.h"
#include "tests/platform/services/service_test_support.h"

namespace eng {
namespace {

using test::TempDir;
using test::WriteText;

TEST(ServiceSettings, MissingFileGivesDefaultsAndOneInfoLine) {
  TempDir dir;
  LogCapture cap;
  ServiceSettings s = ServiceSettings::Load(dir.Path() / "services.json");
  EXPECT_EQ(cap.Count("the built-in defaults are used"), 1);
  // A missing file is a normal case and must raise neither a warning nor an error.
  EXPECT_FALSE(cap.Contains(LogLevel::Warning, "services settings"));
  EXPECT_FALSE(cap.Contains(LogLevel::Error, "services settings"));
  EXPECT_TRUE(s.kit.rewarded.available);
  EXPECT_FLOAT_EQ(s.kit.rewarded.countdownSeconds, 5.0f);
  EXPECT_FLOAT_EQ(s.kit.pacing.interstitialStartTimer, 60.0f);
  EXPECT_EQ(s.remoteConfig.fetch, RemoteFetchMode::Success);
  EXPECT_TRUE(s.attribution.appToken.empty());
  EXPECT_TRUE(cap.Contains("attribution application token missing"));
}

TEST(ServiceSettings, MalformedFileIsLoggedAndGivesDefaults) {
  TempDir dir;
  // The text breaks off after a complete "offline": true. The setting must still stay false, since
  // nothing is taken from a file that does not parse as a whole.
  WriteText(dir.Path() / "services.json", R"({"kit": {"offline": true,)");
  LogCapture cap;
  ServiceSettings s = ServiceSettings::Load(dir.Path() / "services.json");
  EXPECT_TRUE(cap.Contains(LogLevel::Error, "not readable JSON"));
  EXPECT_FALSE(s.kit.offline);
  // The file is the user's: it is left where it is, untouched.
  EXPECT_EQ(test::ReadText(dir.Path() / "services.json"), R"({"kit": {"offline": true,)");
}

TEST(ServiceSettings, BadlyTypedKeyKeepsItsDefaultAndTheRestIsRead) {
  struct Case {
    const char* json;
    const char* loggedPath;
  };
  // Each row breaks one key by a wrong type, a value out of range or an unknown word, and gives
  // the dotted path the warning must name. Values are not converted: 1 is no bool, 1.5 is no frame
  // count, and the number 300 is not accepted where a variable needs text.
  const Case cases[] = {
      {R"({"kit": {"rewarded": {"countdownSeconds": "five"}}})", "kit.rewarded.countdownSeconds"},
      {R"({"kit": {"offline": 1}})", "kit.offline"},
      {R"({"kit": {"rewarded": []}})", "kit.rewarded"},
      {R"({"mediation": {"consentDialogState": 7}})", "mediation.consentDialogState"},
      {R"({"mediation": {"initDelayFrames": 1.5}})", "mediation.initDelayFrames"},
      {R"({"mediation": {"variables": {"clickFrequency": 300}}})", "mediation.variables.clickFrequency"},
      {R"({"remoteConfig": {"fetch": "sometimes"}})", "remoteConfig.fetch"},
      {R"({"kit": {"rewarded": {"outcomes": ["watch", "explode", "close"]}}})", "kit.rewarded.outcomes"},
  };
  const ServiceSettings defaults;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    LogCapture cap;
    ServiceSettings s = ServiceSettings::Parse(c.json, "test");
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, c.loggedPath));
    // Every row compares all of these fields, so a bad key that disturbs a different setting is
    // caught too.
    EXPECT_FLOAT_EQ(s.kit.rewarded.countdownSeconds, defaults.kit.rewarded.countdownSeconds);
    EXPECT_EQ(s.kit.offline, defaults.kit.offline);
    EXPECT_EQ(s.mediation.consentDialogState, defaults.mediation.consentDialogState);
    EXPECT_EQ(s.mediation.initDelayFrames, defaults.mediation.initDelayFrames);
    EXPECT_EQ(s.remoteConfig.fetch, defaults.remoteConfig.fetch);
    // A variable has no default to fall back on, so the bad entry is dropped.
    EXPECT_TRUE(s.mediation.variables.empty());
  }

  // A bad entry in a list is skipped; its neighbours and sibling keys still count.
  ServiceSettings s = ServiceSettings::Parse(
      R"({"kit": {"rewarded": {"outcomes": ["watch", "explode", "fail:7"], "countdownSeconds": "x",
          "available": false}}, "unknownSection": {"a": 1}})",
      "test");
  // Of the three entries "explode" is dropped, so "fail:7" moves up to index 1 and is read as a
  // failure with code 7. The bad countdownSeconds beside the list does not stop "available" from
  // being read.
  ASSERT_EQ(s.kit.rewarded.outcomes.size(), 2u);
  EXPECT_EQ(s.kit.rewarded.outcomes[1], (AdOutcome{AdOutcome::Kind::Fail, 7}));
  EXPECT_FALSE(s.kit.rewarded.available);
}

TEST(ServiceSettings, IdentifiersAreReadButNeverLogged) {
  TempDir dir;
  // Event tokens come in two forms: an object with one token for each platform, or a single text,
  // as for D1_RETAINED. The number under "broken" is neither.
  WriteText(dir.Path() / "services.json", R"({
    "social": {"appId": "secretsocial42"},
    "mediation": {"appKey": "secretmediationkey"},
    "attribution": {"appToken": "secrettoken1", "eventTokens": {"watch_rewarded_5": {"android": "abc123", "ios": "def456"},
                    "D1_RETAINED": "ghi789", "broken": 5}},
    "kit": {"rewarded": {"unitId": "secretunit"}}
  })");
  LogCapture cap;
  ServiceSettings s = ServiceSettings::Load(dir.Path() / "services.json");
  EXPECT_EQ(s.social.appId, "secretsocial42");
  // This has to be an ASSERT, because the next line dereferences the pointer.
  ASSERT_NE(s.attribution.FindEventTokens("watch_rewarded_5"), nullptr);
  EXPECT_EQ(s.attribution.FindEventTokens("watch_rewarded_5")->android, "abc123");
  EXPECT_EQ(s.attribution.FindEventTokens("D1_RETAINED")->ios, "ghi789");
  // An entry that cannot be read is absent from the table, not present with empty tokens.
  EXPECT_EQ(s.attribution.FindEventTokens("broken"), nullptr);
  // The log says only whether an identifier is set or missing, which is enough to find a gap in
  // the configuration without showing the value.
  EXPECT_TRUE(cap.Contains("social application id set"));
  EXPECT_TRUE(cap.Contains("interstitial unit id missing"));
  for (const char* secret :
       {"secretsocial42", "secretmediationkey", "secrettoken1", "abc123", "ghi789", "secretunit"}) {
    EXPECT_FALSE(cap.Contains(secret)) << secret;
  }
}

TEST(ServiceSettings, ShippedFileReadsCleanlyWithWellFormedPlaceholders) {
  LogCapture cap;
  // The path is relative, so the test must be started from the folder that contains assets.
  ServiceSettings s = ServiceSettings::Load("assets/services/services.json");
  // On failure the captured messages are printed, which shows the key that caused the warning.
  EXPECT_FALSE(cap.Contains(LogLevel::Warning, "services settings"))
      << ::testing::PrintToString(cap.Messages());
  EXPECT_FALSE(cap.Contains(LogLevel::Error, "services settings"));
  EXPECT_TRUE(IsValidAttributionAppToken(s.attribution.appToken));
  for (const char* name : {"watch_rewarded_5", "watch_rewarded_15"}) {
    const AttributionTokenPair* pair = s.attribution.FindEventTokens(name);
    ASSERT_NE(pair, nullptr) << name;
    EXPECT_TRUE(IsValidAttributionEventToken(pair->android)) << name;
    EXPECT_TRUE(IsValidAttributionEventToken(pair->ios)) << name;
  }
  // The exact count makes a lost entry visible; whoever adds or removes a token in the shipped
  // file has to change it here as well.
  EXPECT_EQ(s.attribution.tokenTable.size(), 44u);
  for (const auto& [name, token] : s.attribution.tokenTable)
    EXPECT_TRUE(IsValidAttributionEventToken(token)) << name;
  EXPECT_FALSE(s.social.appId.empty());
  EXPECT_EQ(s.mediation.variables.size(), 1u);
}

}  // namespace
}  // namespace eng
