/*
 * Forwards each event to the social SDK at once, with event_prefix before its name. Start and each
 * later return to the foreground go through StartOrWake, which activates the app or initialises
 * the SDK first. Initilized asks the SDK itself, while isInited records only that Start has run.
 */
#include "services/analytics_backends/social_analytics_integration.h"

#include "platform/log/log.h"
#include "platform/services/services.h"
#include "services/analytics/analytics_manager.h"

namespace {

eng::ISocialSdk& Social() { return eng::Services::Current().Social(); }

}  // namespace

void SocialAnalyticsIntegration::StartOrWake() {
  if (Social().IsInitialized()) {
    Social().ActivateApp();
  } else {
    // Activation waits for the callback. It captures nothing and looks the SDK up again, so it
    // does not depend on this component still existing.
    Social().Initialize([] { eng::Services::Current().Social().ActivateApp(); });
  }
}

void SocialAnalyticsIntegration::Start() {
  eng::Log::Info("{0}", Social().ApiVersion());
  StartOrWake();
  eng::Log::Info("{0}", Social().ApiVersion());
  isInited = true;
}

void SocialAnalyticsIntegration::OnApplicationPause(bool paused) {
  if (paused || !isInited) return;
  StartOrWake();
}

bool SocialAnalyticsIntegration::Initilized() { return Social().IsInitialized(); }

void SocialAnalyticsIntegration::LogCustomEvent(const std::string& eventName) {
  Social().LogAppEvent(event_prefix + eventName, std::nullopt, {});
}

void SocialAnalyticsIntegration::LogAppVersionEvent(const std::string& version) {
  Social().LogAppEvent(event_prefix + AnalyticsManager::ANALYTICS_VERSION_EVENT, std::nullopt,
                       {{AnalyticsManager::ANALYTICS_PARAMETER_VERSION_EVENT, eng::ParamValue(version)}});
}

// The event name is fixed and the caller's name becomes the value: "x" is sent as "ad_tracking"
// with ad_tracking = "x". AnalyticsManager's function of the same name queues a custom event and
// does not lead here.
void SocialAnalyticsIntegration::LogAdTrackingEvent(const std::string& eventName) {
  Social().LogAppEvent(event_prefix + AnalyticsManager::ANALYTICS_AD_TRACKING_EVENT, std::nullopt,
                       {{AnalyticsManager::ANALYTICS_AD_TRACKING_EVENT, eng::ParamValue(eventName)}});
}

void SocialAnalyticsIntegration::LogCustomEvent(const std::string& eventName, const StringMap& dic) {
  eng::ParamMap params;
  for (const auto& [key, value] : dic) params.emplace_back(key, eng::ParamValue(value));
  Social().LogAppEvent(event_prefix + eventName, std::nullopt, params);
}

void SocialAnalyticsIntegration::LogCustomEvent(const std::string& eventName, const IntMap& dic) {
  eng::ParamMap params;
  // The values stay integers instead of being turned into text.
  for (const auto& [key, value] : dic) params.emplace_back(key, eng::ParamValue(value));
  Social().LogAppEvent(event_prefix + eventName, std::nullopt, params);
}

void SocialAnalyticsIntegration::LogCustomEvent(const std::string& eventName, const StringMap* dic) {
  // Differs from AnalyticsManager's pointer overload, where null still queues the event without
  // parameters.
  if (dic) LogCustomEvent(eventName, *dic);
}

void SocialAnalyticsIntegration::LogCustomEvent(const std::string& eventName, const IntMap* dic) {
  if (dic) LogCustomEvent(eventName, *dic);
}

void SocialAnalyticsIntegration::LogInviteEvent() {
  Social().LogAppEvent(event_prefix + AnalyticsManager::ANALYTICS_INVITE_SHARE_EVENT, std::nullopt, {});
}
