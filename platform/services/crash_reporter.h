#pragma once
// The crash reporter: free log messages and exceptions.
#include <string>

namespace eng {

class ICrashReporter {
 public:
  virtual ~ICrashReporter() = default;
  virtual void Log(const std::string& message) = 0;
  virtual void LogException(const std::string& message, const std::string& stack = {}) = 0;
};

}  // namespace eng
