/*
 * Checks and records what an attribution SDK would be sent, and counts accepted and rejected
 * events. A successful Start stores the configuration, which Logs and the deep-link delivery in
 * Update then use; until that happens, even well-formed events are rejected.
 */
#include "platform/services/local_attribution_sdk.h"

#include "platform/log/log.h"

namespace eng {

LocalAttributionSdk::LocalAttributionSdk(const ServiceContext& context, const AttributionSettings& settings)
    : sink_(context.File(std::string(kFileName)), "attribution", context.nowText), settings_(settings) {}

// Governs only the informational lines; warnings and errors are logged without asking. Suppress
// counts as Info unless the configuration allows it. Levels are compared by enum value, so the
// order of the enumerators matters.
bool LocalAttributionSdk::Logs(AttributionLogLevel level) const {
  AttributionLogLevel threshold = config_.logLevel;
  if (threshold == AttributionLogLevel::Suppress && !config_.allowSuppressLogLevel) {
    threshold = AttributionLogLevel::Info;
  }
  return static_cast<int>(level) >= static_cast<int>(threshold);
}

bool LocalAttributionSdk::Start(const AttributionConfig& config) {
  if (started_) {
    Log::Warning("attribution SDK: started a second time; the second start is ignored");
    sink_.Append("start", "", {}, {{"duplicate", true}});
    return false;
  }
  // A refused start leaves config_ and started_ untouched, so a later call with a valid token can
  // still succeed.
  if (!IsValidAttributionAppToken(config.appToken)) {
    Log::Error("attribution SDK: refused to start: the application token is {0}",
               config.appToken.empty() ? "missing" : "not 12 lowercase letters or digits");
    sink_.Append("start_refused", "", {}, {{"reason", "invalid application token"}});
    return false;
  }
  config_ = config;
  started_ = true;
  sink_.Append("start", "",
               {{"environment", std::string(AttributionEnvironmentName(config.environment))},
                {"logLevel", std::string(AttributionLogLevelName(config.logLevel))},
                {"background", config.sendInBackground}});
  if (Logs(AttributionLogLevel::Info)) {
    Log::Info("attribution SDK: started ({0}, log level {1})", AttributionEnvironmentName(config.environment),
              AttributionLogLevelName(config.logLevel));
  }
  // Nothing is scheduled unless there is both a link and a callback to receive it.
  if (!settings_.deferredDeeplink.empty() && config_.deferredDeeplinkCallback) {
    deeplinkPending_ = true;
    deeplinkFramesLeft_ = settings_.deeplinkDelayFrames;
  }
  return true;
}

void LocalAttributionSdk::TrackEvent(const AttributionEvent& event) {
  // Checked before started_, so a malformed token sent before start is recorded as invalid, not as
  // too early.
  if (!IsValidAttributionEventToken(event.token)) {
    ++rejected_;
    // The text may be anything a caller passed as a token; neither the log nor the record keeps it.
    Log::Warning(
        "attribution SDK: rejected an event: invalid event token ({0} characters, expected 6 lowercase "
        "letters or digits)",
        event.token.size());
    sink_.Append("rejected", "", {}, {{"reason", "invalid event token"}});
    return;
  }
  if (!started_) {
    ++rejected_;
    Log::Warning("attribution SDK: rejected an event sent before start");
    sink_.Append("rejected", "", {}, {{"reason", "not started"}});
    return;
  }
  ++tracked_;
  sink_.Append("event", "", {{"token", event.token}});
  if (Logs(AttributionLogLevel::Verbose)) Log::Info("attribution SDK: event sent");
}

void LocalAttributionSdk::SetAdvertiserTrackingEnabled(bool enabled) {
  sink_.Append("advertiser_tracking", "", {{"enabled", enabled}});
}

void LocalAttributionSdk::Update(float) {
  if (!deeplinkPending_) return;
  // With a delay of 2, two Updates count down and the third delivers; a delay of 0 delivers in the
  // first.
  if (deeplinkFramesLeft_ > 0) {
    --deeplinkFramesLeft_;
    return;
  }
  // Cleared before the call, so a callback that throws is not called again in the next frame.
  deeplinkPending_ = false;
  sink_.Append("deferred_deeplink", "");
  try {
    config_.deferredDeeplinkCallback(settings_.deferredDeeplink);
  } catch (const std::exception& e) {
    Log::Exception("attribution SDK deep-link callback", e);
  }
}

}  // namespace eng
