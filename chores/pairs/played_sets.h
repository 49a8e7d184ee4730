#pragma once
// The saved history of the pair sets played since the last reset: decimal set indexes joined by
// "," (for example "2,0"). Reading skips empty parts; a part that is not a set index (0, 1 or 2)
// is logged and skipped, so a damaged text still yields a usable history.
#include <string>
#include <string_view>
#include <vector>

namespace PlayedSets {

inline constexpr int kSetCount = 3;

std::vector<int> Parse(std::string_view text);
std::string Format(const std::vector<int>& indexes);

}  // namespace PlayedSets
