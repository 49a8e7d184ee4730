#pragma once
// The one global random source. Seed it with InitState for reproducible runs (tests do).
//   Range(int min, int max): min <= r < max (returns min when max <= min)
//   Range(float min, float max): min <= r <= max (both ends reachable)
#include <cstdint>
#include <functional>

namespace eng {

class Random {
 public:
  static void InitState(std::uint32_t seed);
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1], both ends included.
  static float Value();
  // The raw next 32 bits, for code that builds its own distributions.
  static std::uint32_t NextUInt();
  // Replaces the generator by another source of 32-bit values (tests); nullptr restores the
  // seeded generator.
  static void SetSource(std::function<std::uint32_t()> source);
};

}  // namespace eng
