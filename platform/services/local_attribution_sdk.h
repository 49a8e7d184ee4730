#pragma once
// The attribution SDK on the desktop: start and events are recorded in "attribution.jsonl". The
// application token must be 12 lowercase letters or digits or the start is refused; an event token
// must be 6 or the event is recorded as rejected. Token values never reach the engine log. A
// deferred deep link from the settings is delivered once, a few frames after start.
#include <string_view>

#include "platform/services/attribution_sdk.h"
#include "platform/services/json_lines_sink.h"
#include "platform/services/service_context.h"
#include "platform/services/service_settings.h"

namespace eng {

class LocalAttributionSdk : public IAttributionSdk {
 public:
  static constexpr std::string_view kFileName = "attribution.jsonl";

  LocalAttributionSdk(const ServiceContext& context, const AttributionSettings& settings);

  std::string HostObjectName() const override { return "LocalAttribution"; }
  bool Start(const AttributionConfig& config) override;
  bool IsStarted() const override { return started_; }
  void TrackEvent(const AttributionEvent& event) override;
  void SetAdvertiserTrackingEnabled(bool enabled) override;
  void Update(float dt) override;

  int TrackedCount() const { return tracked_; }
  int RejectedCount() const { return rejected_; }
  const AttributionConfig& Config() const { return config_; }

 private:
  bool Logs(AttributionLogLevel level) const;

  JsonLinesSink sink_;
  AttributionSettings settings_;
  AttributionConfig config_;
  bool started_ = false;
  bool deeplinkPending_ = false;
  int deeplinkFramesLeft_ = 0;
  int tracked_ = 0;
  int rejected_ = 0;
};

}  // namespace eng
