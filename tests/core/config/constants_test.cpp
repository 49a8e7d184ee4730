#include <gtest/gtest.h>

#include <filesystem>

#include "core/config/constants.h"
#include "platform/log/log.h"

namespace {

class ConstantsTest : public ::testing::Test {
 protected:
  void TearDown() override { Constants::ResetToDefaults(); }
};

TEST_F(ConstantsTest, ServiceIdentifiersComeFromTheSettingsTextAndStayOutOfTheLog) {
  eng::LogCapture cap;
  ASSERT_TRUE(Constants::LoadServiceIdentifiersFromText(
      R"({"social":{"appId":"soc-123"},"mediation":{"appKey":"med-456"},"attribution":{"appToken":7},)"
      R"("kit":{"rewarded":{"unitId":"rv-1"},"interstitial":{"unitId":"fs-2"},"banner":{}},"extra":true})",
      "test settings"));
  EXPECT_EQ(Constants::SOCIAL_APP_ID, "soc-123");
  EXPECT_EQ(Constants::MEDIATION_APP_KEY, "med-456");
  EXPECT_EQ(Constants::REWARDED_AD_UNIT_ID, "rv-1");
  EXPECT_EQ(Constants::INTERSTITIAL_AD_UNIT_ID, "fs-2");
  EXPECT_EQ(Constants::ATTRIBUTION_APP_TOKEN, "");  // not a text
  EXPECT_EQ(Constants::BANNER_AD_UNIT_ID, "");
  EXPECT_TRUE(cap.Contains(eng::LogLevel::Warning, "attribution.appToken, kit.banner.unitId"));
  for (const char* secret : {"soc-123", "med-456", "rv-1", "fs-2"})
    EXPECT_FALSE(cap.Contains(secret)) << secret;
}

TEST_F(ConstantsTest, UnusableSettingsLeaveTheIdentifiersEmpty) {
  eng::LogCapture cap;
  Constants::SOCIAL_APP_ID = "stale";
  EXPECT_FALSE(Constants::LoadServiceIdentifiersFromText(R"({"social":)", "broken settings"));
  EXPECT_EQ(Constants::SOCIAL_APP_ID, "");
  EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, "broken settings"));

  EXPECT_FALSE(Constants::LoadServiceIdentifiers(std::filesystem::path("no/such/dir/services.json")));
  EXPECT_TRUE(cap.Contains(eng::LogLevel::Warning, "not found"));
}

}  // namespace
