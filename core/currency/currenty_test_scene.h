#pragma once
// Developer checks of the amount texts. Test() logs the short text of (1, i) for every exponent i from
// 0 to 999, one "i  =>  text" line each; TestCaseAll() runs the silent arithmetic checks.
#include "core/currency/idle_currency.h"

namespace MyCurrency {

class CurrentyTestScene {
 public:
  IdleCurrency currency;

  void Test();
  void TestCaseAll();
  void TestCase1();
};

}  // namespace MyCurrency
