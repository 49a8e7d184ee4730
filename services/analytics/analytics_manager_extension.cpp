/*
 * Gives advertisement and currency events their fixed names and keys and passes them to
 * AnalyticsManager, whose queue holds them until delivery; nothing here checks for readiness.
 */
#include "services/analytics/analytics_manager_extension.h"

#include "services/analytics/analytics_manager.h"

namespace {
// Local to this file and unrelated to the queue accessor of the same name in the manager's source.
// It always attaches one parameter, even when the value is empty.
void Queue(const std::string& eventName, const std::string& key, const std::string& val) {
  AnalyticsManager::LogCustomEvent(eventName, AnalyticsManager::StringMap{{key, val}});
}
}  // namespace

void AnalyticsManagerExtension::TriggerEventForRewardVideo(const std::string& placement) {
  Queue("ad_rewarded_shown", "placement", placement);
}
void AnalyticsManagerExtension::TriggerEventForFullScreenAd(const std::string& placement) {
  Queue("ad_interstitial_shown", "placement", placement);
}
void AnalyticsManagerExtension::TriggerEventForFullScreenAdAfterClosed(const std::string& placement) {
  Queue("ad_interstitial_closed", "placement", placement);
}
void AnalyticsManagerExtension::TriggerEventForDiamondsSpent(const std::string& placement) {
  Queue("diamonds_spent", "sink", placement);
}
void AnalyticsManagerExtension::TriggerEventForDiamondsGained(const std::string& placement) {
  Queue("diamond_gained", "source", placement);
}
void AnalyticsManagerExtension::TriggerEventCustom(const std::string& eventName, const std::string& key,
                                                   const std::string& val) {
  Queue(eventName, key, val);
}
void AnalyticsManagerExtension::TriggerEventForBannerAd() {
  // Calls the manager directly, because the helper above cannot send an event without a parameter.
  AnalyticsManager::LogCustomEvent("ad_banner_shown");
}
