/*
 * Checks the local attribution service: which tokens it accepts, what it writes to the log and to
 * its record file, and when the deferred deep link arrives. Tests build the service on a temporary
 * directory, start it with a shared configuration and read the record file back. The link callback
 * stores into the fixture, which outlives the service created inside each test.
 */
#include "platform/services/local_attribution_sdk.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "tests/platform/services/service_test_support.h"

namespace eng {
namespace {

TEST(Attribution, TokenFormats) {
  struct Case {
    const char* token;
    bool app;
    bool event;
  };
  // Accepted tokens have lower case letters and digits only, twelve for an app and six for an
  // event. The last case is twelve characters long, but one is a line break, so length alone is
  // not enough.
  const Case cases[] = {
      {"abc123", false, true},         {"abcdef123456", true, false},
      {"ABC123", false, false},        {"abc12", false, false},
      {"abc1234", false, false},       {"abc 12", false, false},
      {"new_user", false, false},      {"", false, false},
      {"abcdef12345\n", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsValidAttributionAppToken(c.token), c.app) << c.token;
    EXPECT_EQ(IsValidAttributionEventToken(c.token), c.event) << c.token;
  }
}

class AttributionTest : public ::testing::Test {
 protected:
  AttributionConfig Config(const std::string& token) {
    AttributionConfig c;
    c.appToken = token;
    c.environment = AttributionEnvironment::Sandbox;
    c.logLevel = AttributionLogLevel::Verbose;
    c.sendInBackground = true;
    c.deferredDeeplinkCallback = [this](const std::string& link) { deeplinks.push_back(link); };
    return c;
  }
  // Reads the file again on each call, so the result includes records written since the last one.
  std::vector<nlohmann::ordered_json> Records() {
    return test::ReadRecords(dir.Path() / LocalAttributionSdk::kFileName);
  }

  test::TempDir dir;
  AttributionSettings settings;
  std::vector<std::string> deeplinks;
};

TEST_F(AttributionTest, BadTokensAreRejectedWithoutTheirValueInTheLogOrTheRecord) {
  LocalAttributionSdk sdk(test::MakeContext(dir), settings);
  LogCapture cap;
  EXPECT_FALSE(sdk.Start(Config("Secret-Token")));
  EXPECT_FALSE(sdk.IsStarted());
  // A refused start does not count as the first one, so a valid token can still start the service.
  EXPECT_TRUE(sdk.Start(Config("secrettoken1")));
  sdk.TrackEvent(AttributionEvent("ab12cd"));
  sdk.TrackEvent(AttributionEvent("watch_rewarded_5"));
  sdk.TrackEvent(AttributionEvent("Leaked1"));
  EXPECT_EQ(sdk.TrackedCount(), 1);
  EXPECT_EQ(sdk.RejectedCount(), 2);
  EXPECT_EQ(cap.Count("invalid event token"), 2);
  for (const char* secret : {"Secret-Token", "secrettoken1", "ab12cd", "watch_rewarded_5", "Leaked1"}) {
    EXPECT_FALSE(cap.Contains(secret)) << secret;
  }

  auto records = Records();
  // One refused start, one start, one tracked event and two rejected events. The accepted event
  // token is kept in its record, though never logged.
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[0]["op"], "start_refused");
  EXPECT_EQ(records[1]["op"], "start");
  EXPECT_EQ(records[1]["params"]["environment"], "sandbox");
  EXPECT_EQ(records[1]["params"]["logLevel"], "verbose");
  EXPECT_EQ(records[1]["params"]["background"], true);
  EXPECT_EQ(records[2]["params"]["token"], "ab12cd");
  EXPECT_EQ(records[3]["op"], "rejected");
  const std::string text = test::ReadText(dir.Path() / LocalAttributionSdk::kFileName);
  EXPECT_EQ(text.find("Leaked1"), std::string::npos);
  EXPECT_EQ(text.find("secrettoken1"), std::string::npos);
}

TEST_F(AttributionTest, SecondStartIsADuplicateAndTheDeepLinkArrivesOnceAfterSomeFrames) {
  settings.deferredDeeplink = "dwelvora://open?campaign=c1";
  settings.deeplinkDelayFrames = 2;
  LocalAttributionSdk sdk(test::MakeContext(dir), settings);
  ASSERT_TRUE(sdk.Start(Config("abcdef123456")));
  // Capturing begins after the first start, so the warning can only come from the second.
  LogCapture cap;
  EXPECT_FALSE(sdk.Start(Config("abcdef123456")));
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, "started a second time"));
  EXPECT_EQ(Records().back()["duplicate"], true);

  sdk.Update(0.1f);
  sdk.Update(0.1f);
  EXPECT_TRUE(deeplinks.empty());
  // With a delay of two, the first two updates deliver nothing. Five more give the link time to
  // arrive and show that it is not repeated.
  for (int i = 0; i < 5; ++i) sdk.Update(0.1f);
  EXPECT_EQ(deeplinks, (std::vector<std::string>{"dwelvora://open?campaign=c1"}));
}

}  // namespace
}  // namespace eng
