#include "core/currency/pow10.h"

namespace MyCurrency {

const std::array<double, kNegativePowers + 1>& NegativePowersOfTen() {
  static const std::array<double, kNegativePowers + 1> table = [] {
    std::array<double, kNegativePowers + 1> t{};
    for (int k = 0; k <= kNegativePowers; ++k) {
      // Through a volatile, so the compiler cannot fold the call with its own (differently rounded) pow.
      volatile double exponent = -static_cast<double>(k);
      t[static_cast<std::size_t>(k)] = std::pow(10.0, exponent);
    }
    return t;
  }();
  return table;
}

}  // namespace MyCurrency
