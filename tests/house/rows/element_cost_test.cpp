// The two cost rules as plain functions: the worked prices, the increase bookkeeping, and prices that stay
// finite and quick whatever the values.
#include <gtest/gtest.h>

#include <cmath>

#include "house/rows/element_cost.h"

using MyCurrency::IdleCurrency;

namespace {

std::string Text(const IdleCurrency& v) { return IdleCurrency::GetAsStringToSave(v); }

TEST(ElementCostTest, LinearPricesAndIncreasesFollowTheWorkedExamples) {
  // Cost 10, multiplier 0.5, flat curve: 10 units cost 100, the increase becomes 50, the next 10 cost 600.
  IdleCurrency b = IdleCurrency::Zero;
  EXPECT_EQ(Text(ElementCost::LinearPrice(10.0f, b, 10)), "0.1-3");
  b = ElementCost::IncreaseAfterPurchase(b, 10.0f, 0.5f, 10, 0.0f);
  EXPECT_EQ(Text(b), "0.5-2");
  EXPECT_EQ(Text(ElementCost::LinearPrice(10.0f, b, 10)), "0.6-3");

  // One unit a tap: 10, 15, 20, 25.
  b = IdleCurrency::Zero;
  for (const char* expected : {"0.1-2", "0.15-2", "0.2-2", "0.25-2"}) {
    EXPECT_EQ(Text(ElementCost::LinearPrice(10.0f, b, 1)), expected);
    b = ElementCost::IncreaseAfterPurchase(b, 10.0f, 0.5f, 1, 0.0f);
  }

  // A curve value x compounds every unit: b = (b + 5)(1 + x), twice for two units.
  b = ElementCost::IncreaseAfterPurchase(IdleCurrency(0.1, 2), 10.0f, 0.5f, 2, 0.5f);
  EXPECT_EQ(Text(b), "0.4125-2");  // ((10 + 5) x 1.5 + 5) x 1.5 = 41.25
}

TEST(ElementCostTest, ExponentialPricesUseSinglePrecisionPowersFromTheNextUnit) {
  const double p1 = static_cast<double>(static_cast<float>(1.1));
  const double p2 = static_cast<double>(static_cast<float>(std::pow(static_cast<double>(1.1f), 2.0)));
  EXPECT_NEAR(static_cast<double>(ElementCost::ExponentialPrice(10.0f, 0.1f, 0, 2)), 10 * p1 + 10 * p2, 1e-9);
  EXPECT_NEAR(static_cast<double>(ElementCost::ExponentialPrice(10.0f, 0.1f, 0, 2)), 23.1, 1e-5);
  EXPECT_NEAR(static_cast<double>(ElementCost::ExponentialPrice(10.0f, 0.1f, 1, 1)), 10 * p2, 1e-9);
  EXPECT_TRUE(ElementCost::ExponentialPrice(10.0f, 0.1f, 5, 0).Equals(IdleCurrency::Zero));
  EXPECT_TRUE(ElementCost::ExponentialPrice(10.0f, 0.1f, 5, -3).Equals(IdleCurrency::Zero));
}

// log10 of cost x sum over p = u+1 .. u+m of r^p, in doubles without overflow.
double Log10GeometricSum(double cost, double r, double u, double m) {
  return std::log10(cost) + (u + 1) * std::log10(r) + std::log10((std::pow(r, m) - 1) / (r - 1));
}

double Log10(const IdleCurrency& v) { return std::log10(v.Value()) + v.Exp(); }

TEST(ElementCostTest, PowersPastTheFloatRangeStayFiniteAndKeepGrowing) {
  // 1.5^p passes the float range at p = 219; 1.1^p at p = 931.
  struct Case {
    float multiplier;
    int made;
    int m;
  };
  for (const Case& c :
       {Case{0.5f, 200, 50}, Case{0.5f, 5000, 500}, Case{0.1f, 925, 10}, Case{0.1f, 100000, 200}}) {
    const IdleCurrency price = ElementCost::ExponentialPrice(10.0f, c.multiplier, c.made, c.m);
    ASSERT_TRUE(std::isfinite(price.Value()));
    // The growth factor is the float sum multiplier + 1.
    const double r = static_cast<double>(c.multiplier + 1.0f);
    // Away from the float range the two agree to float accuracy; beyond it, to the log's.
    EXPECT_NEAR(Log10(price), Log10GeometricSum(10, r, c.made, c.m), 1e-5) << c.multiplier << " " << c.made;
    EXPECT_TRUE(ElementCost::ExponentialPrice(10.0f, c.multiplier, c.made + 1, c.m) > price);
  }
  EXPECT_TRUE(std::isfinite(ElementCost::GrowthPower(0.5f, 1000000).Value()));
  EXPECT_GT(ElementCost::GrowthPower(0.5f, 1000000).Exp(), 176000);
}

TEST(ElementCostTest, LongPurchasesUseClosedFormsThatAgreeWithTheSteps) {
  const int m = ElementCost::kMaxStepByStep;
  // The step-by-step sum of m + 1 units is the step-by-step sum of m units plus one more term.
  const IdleCurrency stepped = ElementCost::ExponentialPrice(10.0f, 0.01f, 0, m) +
                               IdleCurrency(10.0f) * ElementCost::GrowthPower(0.01f, m + 1);
  const IdleCurrency closed = ElementCost::ExponentialPrice(10.0f, 0.01f, 0, m + 1);
  EXPECT_NEAR(Log10(closed), Log10(stepped), 1e-6);

  IdleCurrency b = ElementCost::IncreaseAfterPurchase(IdleCurrency(0.1, 2), 10.0f, 0.5f, m, 0.001f);
  const IdleCurrency d = b + 5.0f;
  b = d + d * 0.001f;
  EXPECT_NEAR(Log10(ElementCost::IncreaseAfterPurchase(IdleCurrency(0.1, 2), 10.0f, 0.5f, m + 1, 0.001f)),
              Log10(b), 1e-6);
  EXPECT_TRUE(ElementCost::IncreaseAfterPurchase(IdleCurrency::Zero, 10.0f, 0.5f, 2000000000, 0.0f) ==
              IdleCurrency(0.1, 11));
  EXPECT_TRUE(std::isfinite(
      ElementCost::IncreaseAfterPurchase(IdleCurrency::Zero, 10.0f, 0.5f, 2000000000, 0.5f).Value()));
  EXPECT_TRUE(std::isfinite(ElementCost::ExponentialPrice(10.0f, 0.5f, 0, 2000000000).Value()));
}

}  // namespace
