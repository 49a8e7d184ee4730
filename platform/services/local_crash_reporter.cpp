/*
 * Turns each report into one sink entry, tagged "log" or "exception", and counts the exceptions in
 * memory.
 */
#include "platform/services/local_crash_reporter.h"

#include "platform/log/log.h"

namespace eng {

LocalCrashReporter::LocalCrashReporter(const ServiceContext& context)
    : sink_(context.File(std::string(kFileName)), "crash_reporter", context.nowText) {}

void LocalCrashReporter::Log(const std::string& message) { sink_.Append("log", message); }

void LocalCrashReporter::LogException(const std::string& message, const std::string& stack) {
  ++exceptions_;
  ParamMap params;
  // An empty stack adds no parameter, so the entry shows that none was given.
  if (!stack.empty()) params.emplace_back("stack", stack);
  sink_.Append("exception", message, params);
  eng::Log::Exception("crash reporter", std::string_view(message));
}

}  // namespace eng
