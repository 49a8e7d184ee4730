#pragma once
// The analytics of the remote-configuration and analytics service: events by name, optionally with
// typed parameters (64-bit integer, 64-bit floating, text).
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace eng {

struct AnalyticsParameter {
  std::string name;
  std::variant<int64_t, double, std::string> value;
};

class IServiceAnalytics {
 public:
  virtual ~IServiceAnalytics() = default;
  virtual void LogEvent(const std::string& name) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& params) = 0;
};

}  // namespace eng
