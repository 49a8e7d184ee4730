#pragma once
// The social network's SDK on the desktop: it becomes initialised a few frames after the first
// Initialize, then runs every pending completion; activations and app events go to
// "social_events.jsonl".
#include <functional>
#include <string_view>
#include <vector>

#include "platform/services/json_lines_sink.h"
#include "platform/services/service_context.h"
#include "platform/services/service_settings.h"
#include "platform/services/social_sdk.h"

namespace eng {

class LocalSocialSdk : public ISocialSdk {
 public:
  static constexpr std::string_view kFileName = "social_events.jsonl";
  static constexpr std::string_view kApiVersion = "local-social-1.0";

  LocalSocialSdk(const ServiceContext& context, const SocialSettings& settings);

  bool IsInitialized() const override { return initialized_; }
  void Initialize(std::function<void()> onComplete = {}) override;
  void ActivateApp() override;
  void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                   const ParamMap& params) override;
  std::string ApiVersion() const override { return std::string(kApiVersion); }
  void SetAdvertiserTrackingEnabled(bool enabled) override;
  void Update(float dt) override;

  int ActivationCount() const { return activations_; }
  int AppEventCount() const { return appEvents_; }

 private:
  JsonLinesSink sink_;
  SocialSettings settings_;
  bool initializing_ = false;
  bool initialized_ = false;
  int framesLeft_ = 0;
  std::vector<std::function<void()>> pending_;
  int activations_ = 0;
  int appEvents_ = 0;
};

}  // namespace eng
