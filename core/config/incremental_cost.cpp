/*
 * Works out a cost from a starting amount, a level and a factor, adding per level in one class and
 * raising to a power in the other. Both offer the calculation in IdleCurrency and in float, chosen
 * by the type of the first argument, and keep no state between calls.
 */
#include "core/config/incremental_cost.h"

#include <cmath>

#include "platform/log/log.h"

namespace CostIncrementSystem {

using MyCurrency::IdleCurrency;

IdleCurrency IncrementalCostCalculationSystemLinear::GetNextValueCoin(IdleCurrency startingAmount,
                                                                      int currentUpgradeValue,
                                                                      float multiplier) {
  // Level 0 gives the starting amount; start 100, multiplier 2.5 and level 4 give 100 + 10 = 110.
  return startingAmount + IdleCurrency(multiplier) * IdleCurrency(currentUpgradeValue);
}

float IncrementalCostCalculationSystemLinear::GetNextValueCoin(float startingAmount, int currentUpgradeValue,
                                                               float coefficient) {
  return static_cast<float>(currentUpgradeValue) * coefficient + startingAmount;
}

void IncrementalCostCalculationSystemLinear::Init() {
  eng::Log::Info("IncrementalCostCalculationSystemLinear");
}

IdleCurrency IncrementalCostCalculationSystemExponential::GetNextValueCoin(IdleCurrency startingAmount,
                                                                           int currentUpgradeValue,
                                                                           float multiplier) {
  // The power runs in double precision; the amount's own construction rule keeps an infinite
  // result finite.
  const double power =
      std::pow(static_cast<double>(startingAmount), static_cast<double>(currentUpgradeValue));
  // Start 10, level 3 and multiplier 2 give 1000 * 2 = 2000.
  return IdleCurrency(power) * IdleCurrency(multiplier);
}

float IncrementalCostCalculationSystemExponential::GetNextValueCoin(float startingAmount,
                                                                    int currentUpgradeValue,
                                                                    float coefficient) {
  // One power below the amount form: start 10, level 3 and coefficient 2 give 100 * 2 = 200, and
  // level 1 gives the coefficient alone.
  return std::pow(startingAmount, static_cast<float>(currentUpgradeValue - 1)) * coefficient;
}

void IncrementalCostCalculationSystemExponential::Init() {
  eng::Log::Info("IncrementalCostCalculationSystemExponential");
}

}  // namespace CostIncrementSystem
