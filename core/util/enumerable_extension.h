#pragma once
// The integers start..end, both included; empty when end < start.
#include <vector>

class EnumerableExtension {
 public:
  static std::vector<int> AddRange(int start, int end) {
    std::vector<int> numbers;
    for (long long i = start; i <= end; ++i) numbers.push_back(static_cast<int>(i));
    return numbers;
  }
};
