#pragma once
// Shared helpers for the amount tests: readable failures and bit-for-bit equality.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <ostream>
#include <random>
#include <sstream>

#include "core/currency/idle_currency.h"

namespace MyCurrency {

inline void PrintTo(const IdleCurrency& v, std::ostream* os) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v.Value());
  *os << "(" << buf << ", " << v.Exp() << ")";
}

inline bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

inline ::testing::AssertionResult Identical(const IdleCurrency& a, const IdleCurrency& b) {
  if (SameBits(a.Value(), b.Value()) && a.Exp() == b.Exp()) return ::testing::AssertionSuccess();
  std::ostringstream os;
  PrintTo(a, &os);
  os << " vs ";
  PrintTo(b, &os);
  return ::testing::AssertionFailure() << os.str();
}

// Amounts the game makes (normal, exponents 0..60), amounts it reads or nudges (non-normal mantissas,
// negatives, zeros) and the odd far exponent, from a fixed seed.
inline IdleCurrency RandomAmount(std::mt19937_64& rng) {
  std::uniform_real_distribution<double> unit(0.1, 1.0);
  std::uniform_int_distribution<int> exp(0, 60);
  switch (rng() % 8) {
    case 0:
      return IdleCurrency(std::uniform_real_distribution<double>(-1e9, 1e9)(rng), exp(rng));
    case 1:
      return IdleCurrency(0.0, exp(rng));
    case 2:
      return IdleCurrency(-unit(rng), exp(rng));
    case 3:
      return IdleCurrency(unit(rng), std::uniform_int_distribution<int>(-400, 600)(rng));
    case 4:  // the rounding edges of the normal range
      return IdleCurrency(rng() % 2 ? 0.9999999999999999 : 0.1, exp(rng));
    default:
      return IdleCurrency(unit(rng), exp(rng));
  }
}

}  // namespace MyCurrency
