#pragma once
// An analytics back end as AnalyticsManager sees it. Implementations are components placed on the
// manager's object or its children; the manager finds them when it starts and sends them nothing
// until every one reports itself ready.
#include <string>
#include <utility>
#include <vector>

class IAnalyticsService {
 public:
  // Parameters in the order they were added (receivers see that order).
  using StringMap = std::vector<std::pair<std::string, std::string>>;
  using IntMap = std::vector<std::pair<std::string, int>>;

  virtual ~IAnalyticsService() = default;

  // The back end can accept events.
  virtual bool Initilized() = 0;
  virtual void LogCustomEvent(const std::string& eventName) = 0;
  virtual void LogAppVersionEvent(const std::string& version) = 0;
  virtual void LogAdTrackingEvent(const std::string& eventName) = 0;
  virtual void LogCustomEvent(const std::string& eventName, const StringMap& dic) = 0;
  virtual void LogCustomEvent(const std::string& eventName, const IntMap& dic) = 0;
};
