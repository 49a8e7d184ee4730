#pragma once
// The display-text strategy behind IdleCurrency::ToString. One instance serves every call.
#include <string>

#include "core/currency/idle_currency.h"

namespace MyCurrency {

class IIdleCurrencyFormatter {
 public:
  virtual ~IIdleCurrencyFormatter() = default;
  virtual std::string ToReadbleString(const IdleCurrency& value) const = 0;
};

}  // namespace MyCurrency
