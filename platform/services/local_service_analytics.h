/*
 * Writes each analytics event as one sink entry and counts it; both LogEvent forms share the
 * counter and the sink, and the longer one first turns the typed parameters into the sink's own
 * kind.
 */
#pragma once
// The remote-configuration service's analytics on the desktop: events go to
// "service_analytics.jsonl" with their typed parameters.
#include <string_view>

#include "platform/services/json_lines_sink.h"
#include "platform/services/service_analytics.h"
#include "platform/services/service_context.h"

namespace eng {

class LocalServiceAnalytics : public IServiceAnalytics {
 public:
  static constexpr std::string_view kFileName = "service_analytics.jsonl";

  explicit LocalServiceAnalytics(const ServiceContext& context)
      : sink_(context.File(std::string(kFileName)), "service_analytics", context.nowText) {}

  void LogEvent(const std::string& name) override {
    ++count_;
    sink_.Append("event", name);
  }
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& params) override {
    ++count_;
    ParamMap map;
    map.reserve(params.size());
    for (const auto& p : params) {
      // A parameter holds one of several types, and std::visit passes the held one to ParamValue.
      // Entries are appended, so their order and repeated names are kept.
      std::visit([&](const auto& v) { map.emplace_back(p.name, ParamValue(v)); }, p.value);
    }
    sink_.Append("event", name, map);
  }
  int EventCount() const { return count_; }

 private:
  JsonLinesSink sink_;
  int count_ = 0;
};

}  // namespace eng
