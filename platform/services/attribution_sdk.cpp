/*
 * Names the SDK's settings and checks the form of its tokens. Both token checks go through one
 * helper that looks at length and characters alone, so passing does not show that a token is
 * registered.
 */
#include "platform/services/attribution_sdk.h"

namespace eng {

namespace {

bool IsLowerAlnumOfLength(std::string_view token, size_t length) {
  if (token.size() != length) return false;
  for (char c : token) {
    // Explicit ranges keep the test independent of the locale; upper-case letters and non-ASCII
    // bytes fail.
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

}  // namespace

std::string_view AttributionEnvironmentName(AttributionEnvironment env) {
  return env == AttributionEnvironment::Sandbox ? "sandbox" : "production";
}

std::string_view AttributionLogLevelName(AttributionLogLevel level) {
  switch (level) {
    case AttributionLogLevel::Verbose:
      return "verbose";
    case AttributionLogLevel::Info:
      return "info";
    case AttributionLogLevel::Warning:
      return "warning";
    case AttributionLogLevel::Error:
      return "error";
    case AttributionLogLevel::Suppress:
      return "suppress";
  }
  // Reached only by a value outside the enumerators.
  return "info";
}

bool IsValidAttributionAppToken(std::string_view token) { return IsLowerAlnumOfLength(token, 12); }
bool IsValidAttributionEventToken(std::string_view token) { return IsLowerAlnumOfLength(token, 6); }

}  // namespace eng
