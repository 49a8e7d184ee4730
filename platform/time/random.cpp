#include "platform/time/random.h"

#include <random>

namespace eng {
namespace {

std::mt19937& Engine() {
  static std::mt19937 engine(0x5eed1234u);
  return engine;
}

std::function<std::uint32_t()>& Source() {
  static std::function<std::uint32_t()> source;
  return source;
}

}  // namespace

void Random::InitState(std::uint32_t seed) { Engine().seed(seed); }

void Random::SetSource(std::function<std::uint32_t()> source) { Source() = std::move(source); }

std::uint32_t Random::NextUInt() {
  if (const auto& s = Source()) return s();
  return static_cast<std::uint32_t>(Engine()());
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Scaling the 32 bits onto the span (rather than rejecting draws) takes exactly one draw per
  // call, whatever the source; the bias is below one part in 2^32 / span. The mapping is our own
  // so that a seed gives the same sequence whatever the standard library.
  const std::uint64_t r = NextUInt();
  return static_cast<int>(minInclusive + static_cast<std::int64_t>((r * span) >> 32));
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
