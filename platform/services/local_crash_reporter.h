#pragma once
// The crash reporter on the desktop: messages and exceptions go to "crash_reports.jsonl";
// exceptions also go to the engine log.
#include <string_view>

#include "platform/services/crash_reporter.h"
#include "platform/services/json_lines_sink.h"
#include "platform/services/service_context.h"

namespace eng {

class LocalCrashReporter : public ICrashReporter {
 public:
  static constexpr std::string_view kFileName = "crash_reports.jsonl";

  explicit LocalCrashReporter(const ServiceContext& context);
  void Log(const std::string& message) override;
  void LogException(const std::string& message, const std::string& stack = {}) override;

  int ExceptionCount() const { return exceptions_; }

 private:
  JsonLinesSink sink_;
  int exceptions_ = 0;
};

}  // namespace eng
