#pragma once
// The one front through which the game reports analytics events. Any code may log at any moment,
// before any scene object exists: events wait on one process-wide queue, oldest first. The
// component, once started, finds the back ends (IAnalyticsService components on its object and its
// active descendants, in hierarchy order) and waits frame by frame until all of them are ready.
// Then it sends "app_version" to each directly and from then on delivers the whole queue once per
// frame, in logging order, to every back end.
//
// A back end that fails while an event is delivered is logged; the event still goes to the others
// and the queue goes on. While a back end never becomes ready the queue keeps at most
// kMaxQueuedEvents events and drops the oldest beyond that.
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "services/analytics/event_data.h"
#include "services/analytics/i_analytics_service.h"

class AnalyticsManager : public eng::Component {
  DW_COMPONENT(AnalyticsManager)

 public:
  using EventData = ::EventData;
  using StringMap = IAnalyticsService::StringMap;

  // ---- the back ends' own vocabulary ----
  static constexpr const char* SESSION_KEY = "--session--";
  static constexpr const char* ANALYTICS_ACHIEVED_LEVEL_EVENT = "level_achieved";
  static constexpr const char* ANALYTICS_VERSION_EVENT = "app_version";
  static constexpr const char* ANALYTICS_PARAMETER_VERSION_EVENT = "app_version";
  static constexpr const char* ANALYTICS_TUTORIAL_COMPLETE_EVENT = "tutorial_complete";
  static constexpr const char* ANALYTICS_SESSION_EVENT = "session";
  static constexpr const char* ANALYTICS_INVITE_SHARE_EVENT = "invite";
  static constexpr const char* ANALYTICS_DAYS_RETAINED_EVENT = "days_retained";
  static constexpr const char* ANALYTICS_TIME_PLAYED_EVENT = "time_played";
  static constexpr const char* ANALYTICS_AD_TRACKING_EVENT = "ad_tracking";
  static constexpr const char* ANALYTICS_LEVEL_COMPLETE_EVENT = "level_complete";
  static constexpr const char* ANALYTICS_DAILY_PUZZLE_EVENT = "daily_puzzle";
  static constexpr const char* ANALYTICS_DAILY_PUZZLE_NUMBER = "daily_puzzle_number";
  static constexpr const char* ANALYTICS_LEVEL_FEEDBACK_EVENT = "level_feedback";
  static constexpr const char* ANALYTICS_LEVEL_FEEDBACK_EVENT_PARAMETER = "liked";
  static constexpr const char* ANALYTICS_LEVEL = "level";
  static constexpr const char* ANALYTICS_ASKED_REVIEW_EVENT = "game_review";
  static constexpr const char* ANALYTICS_POWER_HINT_EVENT = "hint_used";
  static constexpr const char* POWER_HINT = "hint_used";
  static constexpr const char* REQUEST_INTERSTITIAL = "request_interstitial";
  static constexpr const char* REQUEST_REWARDED = "request_rewarded";
  static constexpr const char* FAILED_REWARDED = "fail_rewarded";
  static constexpr const char* FAILED_INTERSTITIAL = "fail_interstitial";
  static constexpr const char* VIEW_INTERSTITIAL = "view_interstitial";
  static constexpr const char* VIEW_REWARDED = "view_rewarded";
  static constexpr const char* EVENT_PREFIX_PREF_KEY = "VARIANT_NAME";

  static inline std::string DEFAULT_EVENT_PREFIX;

  // Events kept while the back ends are not ready; beyond it the oldest are dropped.
  static constexpr std::size_t kMaxQueuedEvents = 10000;
  // One log line for every this many dropped events (the first drop included).
  static constexpr std::size_t kDropReportInterval = 1000;

  // ---- logging (main thread) ----
  static void LogCustomEvent(const std::string& eventName);
  // Exactly LogCustomEvent(eventName).
  static void LogAdTrackingEvent(const std::string& eventName);
  static void LogCustomEvent(const std::string& eventName, const std::string& key, const std::string& val);
  // One text parameter per entry, in the map's order. No entries: a parameterless event.
  static void LogCustomEvent(const std::string& eventName, const StringMap& dic);
  // For callers whose map may be absent: null is the same as an empty map.
  static void LogCustomEvent(const std::string& eventName, const StringMap* dic);
  // Queues a ready-made event.
  static void Enqueue(EventData data);
  // Sends the version to every back end at once, not queued; nothing before readiness.
  static void LogAppVersionEvent(const std::string& version);

  static bool isReadyForAnalyticsEvents() { return initialized; }

  // Lower case; " ", "." and "," become "_" (in that order); then trimmed.
  static std::string FormatText(const std::string& value);
  // Stores the prefix under "VARIANT_NAME" and saves the preference store.
  static void SetEventPrefix(const std::string& eventPrefix);
  // To the engine log.
  static void Log(const std::string& text);

  // ---- inspection and reset (tests; the game never clears the queue) ----
  static std::size_t QueuedCount();
  static const std::deque<EventData>& QueuedEvents();
  static std::size_t DroppedCount();
  static bool IsInitialized() { return initialized; }
  static void ResetForTests();

  // ---- instance state nothing reads ----
  int sessionCountArray[5] = {1, 10, 25, 50, 100};
  bool isAppOpenFirstTime = false;
  std::vector<eng::Ref<eng::Component>> analyticsServiceList;

  void Start() override;
  void Update() override;

 private:
  // A registered back end: its interface and the handle that tells whether it still exists.
  struct Service {
    IAnalyticsService* service = nullptr;
    eng::Ref<eng::Component> component;
    std::string typeName;
  };

  eng::Routine RegisterAndWaitForServices();
  static bool AllReady(const std::vector<Service>& list);
  static void Flush();
  static void Deliver(const EventData& data);

  static inline std::vector<Service> services;
  static inline bool initialized = false;
};
