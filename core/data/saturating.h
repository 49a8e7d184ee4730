#pragma once
// Counters kept in the store are 32-bit: one more than the largest stays the largest rather than
// wrapping to a negative count (and being undefined on the way).
#include <limits>

inline int SaturatingIncrement(int count) {
  return count == std::numeric_limits<int>::max() ? count : count + 1;
}
