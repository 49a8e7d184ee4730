/*
 * Loads service identifiers into the static fields of Constants while the log is captured, and
 * checks that they are filled in without their values being logged. Those fields outlive a test,
 * so the fixture resets them afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/config/constants.h"
#include "platform/log/log.h"
#include "platform/services/service_settings.h"

namespace {

class ConstantsTest : public ::testing::Test {
 protected:
  void TearDown() override { Constants::ResetToDefaults(); }
};

TEST_F(ConstantsTest, ServiceIdentifiersComeFromTheSettingsAndStayOutOfTheLog) {
  eng::LogCapture cap;
  Constants::LoadServiceIdentifiers("assets/services/services.json");
  const std::string ids[] = {Constants::SOCIAL_APP_ID,           Constants::MEDIATION_APP_KEY,
                             Constants::ATTRIBUTION_APP_TOKEN,   Constants::REWARDED_AD_UNIT_ID,
                             Constants::INTERSTITIAL_AD_UNIT_ID, Constants::BANNER_AD_UNIT_ID};
  for (const std::string& id : ids) {
    EXPECT_FALSE(id.empty());
    EXPECT_FALSE(cap.Contains(id)) << "an identifier reached the log";
  }
  // Shows that the load did log something, so the absence checks above do not pass on an empty
  // capture.
  EXPECT_TRUE(cap.Contains("Service identifiers:"));

  // An identifier the settings lack is empty, not a stale value.
  Constants::SetServiceIdentifiers(
      eng::ServiceSettings::Parse(R"({"social":{"appId":"s-1"}})", "test settings"));
  // The text holds just social.appId, so values left from the earlier load must be overwritten
  // with empty strings.
  EXPECT_EQ(Constants::SOCIAL_APP_ID, "s-1");
  EXPECT_EQ(Constants::MEDIATION_APP_KEY, "");
  EXPECT_EQ(Constants::BANNER_AD_UNIT_ID, "");
}

}  // namespace
