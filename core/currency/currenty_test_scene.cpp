/*
 * Builds amounts from mantissa and exponent pairs and runs them through formatting, addition and
 * subtraction, leaving only log lines and the last sum in the currency field.
 */
#include "core/currency/currenty_test_scene.h"

#include "platform/log/log.h"

namespace MyCurrency {

void CurrentyTestScene::Test() {
  for (int i = 0; i < 1000; ++i) {
    const IdleCurrency amount(1.0, i);
    eng::Log::Info("{0}  =>  {1}", i, amount.ToString());
  }
}

void CurrentyTestScene::TestCaseAll() { TestCase1(); }

void CurrentyTestScene::TestCase1() {
  IdleCurrency a(0.5, 3), b(0.25, 5);
  IdleCurrency c = a + b;
  IdleCurrency d = b - a;
  c.Format();
  d.Format();
  currency = c;
}

}  // namespace MyCurrency
