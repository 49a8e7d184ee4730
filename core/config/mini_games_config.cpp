/*
 * Turns the configured chore texts into enum values. An entry is trimmed, tried as a name and then
 * as a number; one that fails both is logged and dropped.
 */
#include "core/config/mini_games_config.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "platform/log/log.h"

namespace GameConfigSystem {

namespace {

std::string_view TrimBlanks(std::string_view s) {
  constexpr std::string_view kBlanks = " \t\r\n";
  std::size_t first = s.find_first_not_of(kBlanks);
  // An empty or all-blank entry ends here as empty text, before the length is worked out from two
  // positions.
  if (first == std::string_view::npos) return {};
  std::size_t last = s.find_last_not_of(kBlanks);
  return s.substr(first, last - first + 1);
}

// A whole decimal number with an optional sign, and nothing else.
std::optional<long long> ReadWholeNumber(std::string_view s) {
  // from_chars accepts a minus sign but no plus, so one plus is dropped by hand: "+2" reads as 2.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty() || s.front() == '+') return std::nullopt;
  long long value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // Overflow and trailing text both fail, so "3x" is not read as 3.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::optional<ChoresGameType> ReadChoresGameType(std::string_view entry) {
  std::string_view text = TrimBlanks(entry);
  if (auto byName = ChoresGameTypeFromName(text)) return byName;
  if (auto number = ReadWholeNumber(text)) {
    // The range is tested on the long long, before the cast can narrow it.
    if (*number >= 0 && *number < kChoresGameTypeCount) return static_cast<ChoresGameType>(*number);
  }
  return std::nullopt;
}

}  // namespace

std::vector<ChoresGameType> MiniGamesConfig::GetChoresGameTypes() const {
  std::vector<ChoresGameType> types;
  types.reserve(choresGameOrder.size());
  for (const std::string& entry : choresGameOrder) {
    if (auto type = ReadChoresGameType(entry)) {
      // A chore listed twice stays in the result twice.
      types.push_back(*type);
    } else {
      eng::Log::Warning("Chores order: \"{0}\" names no chore; it is skipped", entry);
    }
  }
  return types;
}

}  // namespace GameConfigSystem
