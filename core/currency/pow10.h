#pragma once
// Powers of ten, bit for bit what std::pow(10.0, n) returns, without the call on the common paths.
#include <array>
#include <cmath>
#include <cstdint>

namespace MyCurrency {

// 10^0 .. 10^22 are exactly representable, and pow returns them exactly (a test holds this).
inline constexpr std::array<double, 23> kExactPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// 0 <= n <= 22.
inline double Pow10Exact(int n) { return kExactPowersOfTen[static_cast<std::size_t>(n)]; }

// 10^-1 .. 10^-kNegativePowers, filled by calling std::pow itself.
inline constexpr int kNegativePowers = 350;
const std::array<double, kNegativePowers + 1>& NegativePowersOfTen();

inline double Pow10(std::int64_t n) {
  if (n >= 0 && n <= 22) return kExactPowersOfTen[static_cast<std::size_t>(n)];
  if (n < 0 && n >= -kNegativePowers) return NegativePowersOfTen()[static_cast<std::size_t>(-n)];
  return std::pow(10.0, static_cast<double>(n));
}

}  // namespace MyCurrency
