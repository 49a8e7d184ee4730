#pragma once
// The analytics back end over the publisher's kit: every event goes to the kit, and the kit's event
// notifications are relayed to the social SDK (as app events) and to the remote-configuration
// service's analytics; the kit's user-acquisition events also go to the attribution SDK. It is ready
// once the social SDK is initialised and the remote-configuration service passed its dependency
// check. It starts the social SDK, and wakes it whenever the game returns to the foreground.
//
// This is the one back end the analytics host carries: it already reaches the social SDK once per
// event through the relay, so carrying SocialAnalyticsIntegration beside it would count every event
// twice there.
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/services/ads_kit.h"
#include "platform/services/param_value.h"
#include "platform/services/service_analytics.h"
#include "services/analytics/i_analytics_service.h"

class VornKitAnalytics : public eng::Component, public IAnalyticsService {
  DW_COMPONENT(VornKitAnalytics)

 public:
  // Put in front of nothing: kept for the shape of the back ends.
  std::string event_prefix;

  // ---- IAnalyticsService
  bool Initilized() override;
  void LogCustomEvent(const std::string& eventName) override;
  void LogAppVersionEvent(const std::string& version) override;
  void LogAdTrackingEvent(const std::string& eventName) override;
  void LogCustomEvent(const std::string& eventName, const StringMap& dic) override;
  void LogCustomEvent(const std::string& eventName, const IntMap& dic) override;

  // ---- further kit events (no caller)
  void SetFlag() {}
  void LogInviteEvent();
  void LogDailyBonusPuzzle(int puzzleNumber);
  void LogDaysRetainedEvent(int count);
  void LogLevelCompleteEvent(int num);
  void LogLevelFeedbackEvent(int levelNum, const std::string& value);
  void LogSessionEvent(int count);
  void LogTotalTimePlayedEvent(int minutes);
  void LogTutorialCompletedEvent(int tutorialNumber);

  // ---- the kit's notifications
  void Analytics_OnLogEvent(const std::string& eventName, const eng::ParamMap& eventParams);
  void Analytics_OnLogEventUA(const std::string& eventName, const eng::ParamMap& eventParams);

  // The typed parameters of the service's analytics, in the map's order: integers widen to 64 bits,
  // floating values to double, texts stay texts; anything else (a boolean, no value) is dropped with
  // one crash-reporter entry.
  static std::vector<eng::AnalyticsParameter> GetAnalyticsParameterArray(const std::string& eventName,
                                                                         const eng::ParamMap& eventParams);

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void Relay(const char* label, const std::string& eventName, const eng::ParamMap& eventParams, bool ua);

  // The kit subscribed to, so that the same one is left on destruction.
  eng::IAdsKit* kit_ = nullptr;
  int eventSubscription_ = 0;
  int uaSubscription_ = 0;
};
