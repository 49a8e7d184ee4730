/*
 * Converts the stored history text to a vector of set indexes and back. Order and duplicates
 * survive in both directions, and the range check happens only on reading, so Format writes
 * whatever it is given.
 */
#include "chores/pairs/played_sets.h"

#include <charconv>

#include "platform/log/log.h"

namespace PlayedSets {

std::vector<int> Parse(std::string_view text) {
  std::vector<int> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view part = text.substr(start, end - start);
    if (!part.empty()) {
      int value = -1;
      const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
      // The number must fill the whole part: "1x" stops the conversion early, so ptr fails the
      // test, and "3" is out of range.
      if (ec != std::errc() || ptr != part.data() + part.size() || value < 0 || value >= kSetCount) {
        eng::Log::Warning("Played pair sets: skipping unreadable entry \"{0}\" in \"{1}\"", std::string(part),
                          std::string(text));
      } else {
        out.push_back(value);
      }
    }
    start = end + 1;
  }
  return out;
}

std::string Format(const std::vector<int>& indexes) {
  std::string out;
  for (int i : indexes) out += std::to_string(i) + ",";
  while (!out.empty() && out.back() == ',') out.pop_back();
  return out;
}

}  // namespace PlayedSets
