#pragma once
// Advertisement and currency events, each queued through AnalyticsManager with one text parameter.
#include <string>

class AnalyticsManagerExtension {
 public:
  // "ad_rewarded_shown" with "placement": sent by whoever paid a rewarded advertisement's reward.
  static void TriggerEventForRewardVideo(const std::string& placement);
  // "ad_interstitial_shown" with "placement".
  static void TriggerEventForFullScreenAd(const std::string& placement);
  // "ad_interstitial_closed" with "placement".
  static void TriggerEventForFullScreenAdAfterClosed(const std::string& placement);
  // "diamonds_spent" with "sink".
  static void TriggerEventForDiamondsSpent(const std::string& placement);
  // "diamond_gained" with "source".
  static void TriggerEventForDiamondsGained(const std::string& placement);
  static void TriggerEventCustom(const std::string& eventName, const std::string& key,
                                 const std::string& val);
  // "ad_banner_shown", no parameter.
  static void TriggerEventForBannerAd();
};
