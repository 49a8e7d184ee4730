/*
 * Stands in for the network's SDK by counting frames and appending records to a JSON-lines sink.
 * Initialize starts a countdown that Update finishes, and completions wait in pending_ until
 * Update finds the SDK initialised, so they run from Update and never inside Initialize.
 * Activations and app events are recorded and counted whether or not initialisation has finished.
 */
#include "platform/services/local_social_sdk.h"

#include "platform/log/log.h"

namespace eng {

LocalSocialSdk::LocalSocialSdk(const ServiceContext& context, const SocialSettings& settings)
    : sink_(context.File(std::string(kFileName)), "social", context.nowText), settings_(settings) {}

void LocalSocialSdk::Initialize(std::function<void()> onComplete) {
  if (onComplete) pending_.push_back(std::move(onComplete));
  if (initialized_ || initializing_) return;  // completions still run from the next Update
  if (settings_.appId.empty())
    Log::Warning("social SDK: the application id is missing; it initialises anyway");
  initializing_ = true;
  framesLeft_ = settings_.initDelayFrames;
  sink_.Append("initialize", "");
}

void LocalSocialSdk::ActivateApp() {
  if (!initialized_) Log::Warning("social SDK: app activation before initialisation");
  ++activations_;
  sink_.Append("activate", "");
}

void LocalSocialSdk::LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                                 const ParamMap& params) {
  ++appEvents_;
  nlohmann::ordered_json extra = nlohmann::ordered_json::object();
  // An absent sum is passed on as an explicit null, so the key is there either way.
  extra["valueToSum"] = valueToSum ? nlohmann::ordered_json(*valueToSum) : nlohmann::ordered_json(nullptr);
  sink_.Append("app_event", name, params, extra);
}

void LocalSocialSdk::SetAdvertiserTrackingEnabled(bool enabled) {
  sink_.Append("advertiser_tracking", "", {{"enabled", enabled}});
}

void LocalSocialSdk::Update(float) {
  if (initializing_) {
    // With framesLeft_ at 2, the first Update leaves 1 and the second initialises; with 0, the
    // first Update does.
    if (framesLeft_ > 0) --framesLeft_;
    if (framesLeft_ == 0) {
      initializing_ = false;
      initialized_ = true;
      sink_.Append("initialized", "");
    }
  }
  if (!initialized_ || pending_.empty()) return;
  // The queue is moved out first because a completion may call Initialize and push to pending_
  // again; that entry waits for the next Update instead of disturbing this loop.
  auto completions = std::move(pending_);
  pending_.clear();
  for (auto& done : completions) {
    try {
      done();
    } catch (const std::exception& e) {
      Log::Exception("social SDK completion", e);
    }
  }
}

}  // namespace eng
