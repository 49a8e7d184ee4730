/*
 * Prices purchases of m units as IdleCurrency amounts, which can go far beyond the range of a
 * double. LinearPrice and IncreaseAfterPurchase work as a pair: one prices the purchase at the
 * present increase, the other gives the increase to carry into the next. ExponentialPrice carries
 * nothing and works from the units already made. Up to kMaxStepByStep units are worked out one by
 * one; beyond that a closed form of the same series keeps the work constant.
 */
#include "house/rows/element_cost.h"

#include <cmath>
#include <limits>

using MyCurrency::IdleCurrency;

namespace {

// base^p as an amount in normal form, through logarithms: never overflows, for any finite base > 0.
IdleCurrency PowerAmount(double base, double p) {
  // Zero, negative and non-finite bases have no usable logarithm, so they go straight to pow.
  if (!(base > 0.0) || !std::isfinite(base)) return IdleCurrency(static_cast<double>(std::pow(base, p)));
  const double l = p * std::log10(base);
  if (!std::isfinite(l)) return IdleCurrency(std::numeric_limits<double>::max());
  // For 2^10, l is about 3.0103 and e is 3; 10^0.0103 / 10 is about 0.1024, which with exponent 4
  // makes 1024.
  const double e = std::floor(l);
  constexpr double kMaxExp = std::numeric_limits<int>::max() - 1;
  constexpr double kMinExp = std::numeric_limits<int>::min() + 1;
  // The limits are tested while e is still a double, because casting one outside the int range is
  // undefined. Too large is held at the top exponent, too small becomes zero.
  if (e + 1 > kMaxExp) return IdleCurrency(0.999999, static_cast<int>(kMaxExp));
  if (e + 1 < kMinExp) return IdleCurrency::Zero;
  return IdleCurrency(std::pow(10.0, l - e) / 10.0, static_cast<int>(e) + 1);
}

}  // namespace

namespace ElementCost {

IdleCurrency GrowthPower(float multiplier, int p) {
  const float base = multiplier + 1.0f;
  // The single-precision power is the double power rounded to float.
  const float power = static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(p)));
  // With a multiplier of 0.5 the float holds up to p = 218; at 219 it overflows and the logarithm
  // route takes over.
  if (std::isfinite(power)) return IdleCurrency(power);
  return PowerAmount(static_cast<double>(base), static_cast<double>(p));
}

IdleCurrency LinearPrice(float defaultUnitsCost, const IdleCurrency& increase, int m) {
  // All units of one purchase cost the same: cost 10, increase 5 and m 3 give 45.
  return (defaultUnitsCost + increase) * m;
}

IdleCurrency IncreaseAfterPurchase(const IdleCurrency& increase, float defaultUnitsCost, float multiplier,
                                   int m, float extra) {
  const float step = multiplier * defaultUnitsCost;
  IdleCurrency b = increase;
  if (m <= kMaxStepByStep) {
    // With step 1, extra 0.5 and increase 0, two units give 1.5 and then (1.5 + 1) * 1.5 = 3.75.
    // An m of 0 or less returns the increase unchanged.
    for (int i = 0; i < m; ++i) {
      const IdleCurrency d = b + step;
      b = d + d * extra;
    }
    return b;
  }
  // b_m = g^m b + step g (g^m - 1) / (g - 1), with g = 1 + extra; b + m step when extra is 0.
  if (extra == 0.0f) return b + IdleCurrency(step) * m;
  const double g = 1.0 + static_cast<double>(extra);
  const IdleCurrency gm = PowerAmount(g, m);
  // The same case here: g is 1.5 and gm 2.25, so growth is 1.5 * 1.25 / 0.5 = 3.75.
  const IdleCurrency growth = IdleCurrency(g) * (gm - 1) / IdleCurrency(static_cast<double>(extra));
  return gm * b + IdleCurrency(step) * growth;
}

IdleCurrency ExponentialPrice(float defaultUnitsCost, float multiplier, int unitsMade, int m) {
  IdleCurrency sum = IdleCurrency::Zero;
  if (m <= 0) return sum;
  const IdleCurrency cost(defaultUnitsCost);
  if (m <= kMaxStepByStep) {
    for (int i = 1; i <= m; ++i) {
      // Added as long long so that a count near the int limit can't overflow, then capped to fit
      // GrowthPower.
      const long long p = static_cast<long long>(unitsMade) + i;
      const int power =
          p > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(p);
      sum += cost * GrowthPower(multiplier, power);
    }
    return sum;
  }
  // cost r^(u+1) (r^m - 1) / (r - 1), with r = multiplier + 1; cost m when r is 1.
  const double r = static_cast<double>(multiplier + 1.0f);
  // Besides a multiplier of 0, this catches one so small that adding 1 in float loses it; the
  // series below would divide by zero.
  if (r == 1.0) return cost * m;
  // The first unit bought already carries power unitsMade + 1. For cost 10, r 2, none made and m
  // 3, this gives 10 * 2 * 7 = 140, the same as 20 + 40 + 80.
  const IdleCurrency first = PowerAmount(r, static_cast<double>(unitsMade) + 1.0);
  const IdleCurrency series = (PowerAmount(r, m) - 1) / IdleCurrency(r - 1.0);
  return cost * first * series;
}

}  // namespace ElementCost
