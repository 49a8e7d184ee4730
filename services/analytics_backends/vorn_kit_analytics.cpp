/*
 * Works in two directions. The Log methods send events to the kit at once, without a queue or
 * readiness check of their own. The kit's two notifications, subscribed to in Awake and dropped in
 * OnDestroy, come back through Relay, which passes them on to the social SDK, the service
 * analytics and, for the UA kind, attribution. Start brings up the social SDK, whose state is one
 * half of what Initilized reports.
 */
#include "services/analytics_backends/vorn_kit_analytics.h"

#include <fmt/format.h>

#include "platform/log/log.h"
#include "platform/services/services.h"
#include "services/analytics/analytics_manager.h"
#include "services/remoteconfig/remote_config_service_utility.h"

namespace {

eng::Services& S() { return eng::Services::Current(); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Lifecycle
// ---------------------------------------------------------------------------------------------

void VornKitAnalytics::Awake() {
  // The pointer is kept so that OnDestroy unsubscribes from the very kit subscribed to here,
  // whatever the current services are by then.
  kit_ = &S().Kit();
  eventSubscription_ = kit_->OnEvent().Subscribe(
      [this](const std::string& name, const eng::ParamMap& params) { Analytics_OnLogEvent(name, params); });
  uaSubscription_ = kit_->OnEventUA().Subscribe(
      [this](const std::string& name, const eng::ParamMap& params) { Analytics_OnLogEventUA(name, params); });
}

void VornKitAnalytics::OnDestroy() {
  // The kit outlives this component; its notifications must not reach it once it is gone.
  if (kit_) {
    kit_->OnEvent().Unsubscribe(eventSubscription_);
    kit_->OnEventUA().Unsubscribe(uaSubscription_);
    // Makes a repeated call harmless: the subscriptions are given up once.
    kit_ = nullptr;
  }
}

void VornKitAnalytics::Start() {
  eng::ISocialSdk& social = S().Social();
  // When the SDK is already up, activation happens at once and the version is not logged;
  // otherwise both wait for the callback.
  if (social.IsInitialized()) {
    social.ActivateApp();
    return;
  }
  // Captures nothing and fetches the services again, so it can run after this component is gone.
  social.Initialize([] {
    eng::ISocialSdk& sdk = eng::Services::Current().Social();
    sdk.ActivateApp();
    eng::Log::Info("{0}", sdk.ApiVersion());
  });
}

void VornKitAnalytics::OnApplicationPause(bool paused) {
  if (paused) return;
  // Does not start an initialisation, unlike SocialAnalyticsIntegration. If the SDK is not up yet,
  // the callback given in Start does the activation.
  if (S().Social().IsInitialized()) S().Social().ActivateApp();
}

// Both conditions must hold. AnalyticsManager waits for all its back ends, so while either is
// missing here, the others receive no queued events either.
bool VornKitAnalytics::Initilized() {
  return S().Social().IsInitialized() && RemoteConfigServiceUtility::IsServiceInitialized();
}

// ---------------------------------------------------------------------------------------------
// Events to the kit
// ---------------------------------------------------------------------------------------------

void VornKitAnalytics::LogCustomEvent(const std::string& eventName) { S().Kit().LogEvent(eventName); }

void VornKitAnalytics::LogAppVersionEvent(const std::string& version) {
  S().Kit().LogEvent(AnalyticsManager::ANALYTICS_VERSION_EVENT,
                     {{AnalyticsManager::ANALYTICS_PARAMETER_VERSION_EVENT, eng::ParamValue(version)}});
}

// The caller's name travels as the value of "ad_tracking", not as the event name.
void VornKitAnalytics::LogAdTrackingEvent(const std::string& eventName) {
  S().Kit().LogEvent(AnalyticsManager::ANALYTICS_AD_TRACKING_EVENT,
                     {{AnalyticsManager::ANALYTICS_AD_TRACKING_EVENT, eng::ParamValue(eventName)}});
}

void VornKitAnalytics::LogCustomEvent(const std::string& eventName, const StringMap& dic) {
  eng::ParamMap params;
  for (const auto& [key, value] : dic) params.emplace_back(key, eng::ParamValue(value));
  S().Kit().LogEvent(eventName, params);
}

void VornKitAnalytics::LogCustomEvent(const std::string& eventName, const IntMap& dic) {
  eng::ParamMap params;
  // Integers are passed as integers here, whereas the methods below that take a number and build
  // their own parameters send it as text.
  for (const auto& [key, value] : dic) params.emplace_back(key, eng::ParamValue(value));
  S().Kit().LogEvent(eventName, params);
}

void VornKitAnalytics::LogInviteEvent() {
  S().Kit().LogEvent(AnalyticsManager::ANALYTICS_INVITE_SHARE_EVENT);
}

// Puzzle 7 is sent as "daily_puzzle" with daily_puzzle_number = "7".
void VornKitAnalytics::LogDailyBonusPuzzle(int puzzleNumber) {
  S().Kit().LogEvent(
      AnalyticsManager::ANALYTICS_DAILY_PUZZLE_EVENT,
      {{AnalyticsManager::ANALYTICS_DAILY_PUZZLE_NUMBER, eng::ParamValue(std::to_string(puzzleNumber))}});
}

// Event and key share one name: a count of 3 gives "days_retained" with days_retained = "3".
void VornKitAnalytics::LogDaysRetainedEvent(int count) {
  S().Kit().LogEvent(
      AnalyticsManager::ANALYTICS_DAYS_RETAINED_EVENT,
      {{AnalyticsManager::ANALYTICS_DAYS_RETAINED_EVENT, eng::ParamValue(std::to_string(count))}});
}

// Uses the kit's own level call, so no event name or key is chosen here.
void VornKitAnalytics::LogLevelCompleteEvent(int num) { S().Kit().LogLevelComplete(num); }

// Level 12 gives "level_feedback" with level = "12" and the caller's text, unchanged, under
// "liked".
void VornKitAnalytics::LogLevelFeedbackEvent(int levelNum, const std::string& value) {
  S().Kit().LogEvent(AnalyticsManager::ANALYTICS_LEVEL_FEEDBACK_EVENT,
                     {{AnalyticsManager::ANALYTICS_LEVEL, eng::ParamValue(std::to_string(levelNum))},
                      {AnalyticsManager::ANALYTICS_LEVEL_FEEDBACK_EVENT_PARAMETER, eng::ParamValue(value)}});
}

// The count is embedded in a text: 10 gives session = "played_10_session".
void VornKitAnalytics::LogSessionEvent(int count) {
  S().Kit().LogEvent(AnalyticsManager::ANALYTICS_SESSION_EVENT,
                     {{AnalyticsManager::ANALYTICS_SESSION_EVENT,
                       eng::ParamValue(fmt::format("played_{0}_session", count))}});
}

// The wording does not change with the number: 30 gives "played_30_minutes" and 1 gives
// "played_1_minutes".
void VornKitAnalytics::LogTotalTimePlayedEvent(int minutes) {
  S().Kit().LogEvent(AnalyticsManager::ANALYTICS_TIME_PLAYED_EVENT,
                     {{AnalyticsManager::ANALYTICS_TIME_PLAYED_EVENT,
                       eng::ParamValue(fmt::format("played_{0}_minutes", minutes))}});
}

// Uses the same "level" key as the feedback event, but with a prefixed value: tutorial 2 is sent
// as level = "tutorial_2".
void VornKitAnalytics::LogTutorialCompletedEvent(int tutorialNumber) {
  S().Kit().LogEvent(
      AnalyticsManager::ANALYTICS_TUTORIAL_COMPLETE_EVENT,
      {{AnalyticsManager::ANALYTICS_LEVEL, eng::ParamValue(fmt::format("tutorial_{0}", tutorialNumber))}});
}

// ---------------------------------------------------------------------------------------------
// Relay of the kit's notifications
// ---------------------------------------------------------------------------------------------

void VornKitAnalytics::Analytics_OnLogEvent(const std::string& eventName, const eng::ParamMap& eventParams) {
  Relay("Analytics_OnLogEvent =>", eventName, eventParams, false);
}

void VornKitAnalytics::Analytics_OnLogEventUA(const std::string& eventName,
                                              const eng::ParamMap& eventParams) {
  Relay("Analytics_OnLogEventUA =>", eventName, eventParams, true);
}

// Common path of both notifications; they differ only in the log label and in ua, which adds
// attribution.
void VornKitAnalytics::Relay(const char* label, const std::string& eventName,
                             const eng::ParamMap& eventParams, bool ua) {
  AnalyticsManager::Log(label + eventName);
  // The social SDK gets the parameters as they came, including kinds that the conversion below
  // leaves out.
  S().Social().LogAppEvent(eventName, std::nullopt, eventParams);
  // Attribution receives the name alone, without the parameters.
  if (ua) S().Attribution().TrackEvent(eng::AttributionEvent(eventName));
  // Tests the incoming parameters, not the converted ones: an event whose only parameter is a Bool
  // still takes the second branch, with an empty list.
  if (eventParams.empty()) {
    S().ServiceAnalytics().LogEvent(eventName);
  } else {
    S().ServiceAnalytics().LogEvent(eventName, GetAnalyticsParameterArray(eventName, eventParams));
  }
}

// Converts the kit's parameters, in order, to the three value types used here for the service's
// analytics: 64-bit integer, double and text. Smaller numbers are widened without loss, so an
// int32 7 becomes an int64 7 and 0.5f becomes 0.5.
std::vector<eng::AnalyticsParameter> VornKitAnalytics::GetAnalyticsParameterArray(
    const std::string& eventName, const eng::ParamMap& eventParams) {
  std::vector<eng::AnalyticsParameter> out;
  out.reserve(eventParams.size());
  for (const auto& [key, value] : eventParams) {
    using Kind = eng::ParamValue::Kind;
    // Each case must ask If for the type that matches its kind, because the result is dereferenced
    // unchecked. There is no default: a kind added without a case would be left out with no
    // report.
    switch (value.GetKind()) {
      case Kind::Int32:
        out.push_back({key, static_cast<int64_t>(*value.If<int32_t>())});
        break;
      case Kind::Int64:
        out.push_back({key, *value.If<int64_t>()});
        break;
      case Kind::Float:
        out.push_back({key, static_cast<double>(*value.If<float>())});
        break;
      case Kind::Double:
        out.push_back({key, *value.If<double>()});
        break;
      case Kind::Text:
        out.push_back({key, *value.If<std::string>()});
        break;
      case Kind::Bool:
      case Kind::None:
        // Only this parameter is left out, and it is reported; the event itself still goes on.
        // With level = 3 and a Bool beside it, the result holds level alone.
        S().CrashReporter().LogException(fmt::format(
            "The parameter \"{0}\" of the event \"{1}\" ({2}) cannot be converted for the service's "
            "analytics",
            key, eventName, eng::KindName(value.GetKind())));
        break;
    }
  }
  return out;
}
