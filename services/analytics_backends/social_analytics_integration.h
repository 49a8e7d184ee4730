#pragma once
// The analytics back end that sends every event straight to the social network's SDK as an app event.
// It is built and kept working, but the analytics host does not carry it: VornKitAnalytics already
// relays every event to the same SDK, and both together would count each event twice there.
#include <string>

#include "platform/scene/component.h"
#include "services/analytics/i_analytics_service.h"

class SocialAnalyticsIntegration : public eng::Component, public IAnalyticsService {
  DW_COMPONENT(SocialAnalyticsIntegration)

 public:
  // Set at the end of Start; until then a return to the foreground does nothing.
  bool isInited = false;
  // Put in front of every event name; nothing sets it.
  std::string event_prefix;

  bool Initilized() override;
  void LogCustomEvent(const std::string& eventName) override;
  void LogAppVersionEvent(const std::string& version) override;
  void LogAdTrackingEvent(const std::string& eventName) override;
  void LogCustomEvent(const std::string& eventName, const StringMap& dic) override;
  void LogCustomEvent(const std::string& eventName, const IntMap& dic) override;
  // For callers whose map may be absent: nothing is sent without one.
  void LogCustomEvent(const std::string& eventName, const StringMap* dic);
  void LogCustomEvent(const std::string& eventName, const IntMap* dic);
  void LogInviteEvent();

  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  static void StartOrWake();
};
