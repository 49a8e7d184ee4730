/*
 * Turns the argument list into AppOptions in one pass from left to right, so a repeated option
 * keeps its last good value. Each option that takes a value pulls the next argument through a
 * shared helper. Whatever cannot be used is logged and added to `problems`, and the pass goes on.
 */
#include "platform/app/app_options.h"

#include <charconv>
#include <cmath>

#include "platform/log/log.h"

namespace eng {
namespace {

std::optional<long long> ParseCount(const std::string& s) {
  long long v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars stops at the first character it cannot use, so the end check is what refuses "12x".
  // Empty text and numbers too big for the type come back as an error code; 0 is accepted.
  if (ec != std::errc() || p != s.data() + s.size() || v < 0) return std::nullopt;
  return v;
}

std::optional<double> ParseSeconds(const std::string& s) {
  double v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars also reads "inf" and "nan", and nan would pass the `v < 0` test, hence the isfinite
  // check.
  if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v) || v < 0) return std::nullopt;
  return v;
}

}  // namespace

const char* AppUsage() {
  return "usage: dwelvora [--headless] [--frames N] [--seconds S] [--data-dir DIR] [--assets-dir DIR] "
         "[--screenshot FILE] [--gizmos] [--developer]";
}

AppOptions ParseAppOptions(const std::vector<std::string>& args) {
  AppOptions o;
  auto problem = [&o](std::string line) {
    // Logged before the next step moves the text away.
    Log::Warning("{0}", line);
    o.problems.push_back(std::move(line));
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* name) -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        problem(fmt::format("option {0} needs a value; ignored", name));
        return std::nullopt;
      }
      // Advancing `i` consumes the value, so the loop does not read it again as an option. The
      // next argument is taken whatever it looks like: in "--frames --headless" the second word is
      // tried as a frame count.
      return args[++i];
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--gizmos") {
      o.gizmos = true;
    } else if (a == "--developer") {
      o.developer = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--frames") {
      if (auto v = value("--frames")) {
        if (auto n = ParseCount(*v)) {
          o.frames = *n;
        } else {
          problem(fmt::format("--frames '{0}' is not a whole number of frames; ignored", *v));
        }
      }
    } else if (a == "--seconds") {
      if (auto v = value("--seconds")) {
        if (auto s = ParseSeconds(*v)) {
          o.seconds = *s;
        } else {
          problem(fmt::format("--seconds '{0}' is not a number of seconds; ignored", *v));
        }
      }
    } else if (a == "--data-dir") {
      if (auto v = value("--data-dir")) {
        if (v->empty()) {
          problem("--data-dir needs a folder; ignored");
        } else {
          o.dataDir = *v;
        }
      }
    } else if (a == "--assets-dir") {
      if (auto v = value("--assets-dir")) {
        if (v->empty()) {
          problem("--assets-dir needs a folder; ignored");
        } else {
          o.assetsDir = *v;
        }
      }
    } else if (a == "--screenshot") {
      if (auto v = value("--screenshot")) o.screenshot = *v;
    } else {
      problem(fmt::format("unknown option '{0}' ignored", a));
    }
  }
  return o;
}

AppOptions ParseAppOptions(int argc, char** argv) {
  std::vector<std::string> args;
  // Starts at 1 to skip the program name. A null entry becomes an empty string, since building a
  // std::string from a null pointer is undefined.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
  return ParseAppOptions(args);
}

}  // namespace eng
