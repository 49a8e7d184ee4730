#include "platform/time/random.h"

#include <random>

namespace eng {
namespace {

std::mt19937& Engine() {
  static std::mt19937 engine(0x5eed1234u);
  return engine;
}

}  // namespace

void Random::InitState(std::uint32_t seed) { Engine().seed(seed); }

std::uint32_t Random::NextUInt() { return static_cast<std::uint32_t>(Engine()()); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely; the distribution is our own so that a seed gives
  // the same sequence whatever the standard library.
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  std::uint64_t r;
  do {
    r = NextUInt();
  } while (r >= limit);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
}

float Random::Value() {
  // 24 bits over [0, 2^24 - 1] scaled so that both 0 and 1 are produced.
  const std::uint32_t r = NextUInt() >> 8;
  return static_cast<float>(r) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
  const float t = Value();
  if (t >= 1.0f) return maxInclusive;
  return minInclusive + (maxInclusive - minInclusive) * t;
}

}  // namespace eng
