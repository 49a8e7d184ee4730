#pragma once
// Cost progressions by upgrade level. The element rows carry their own cost rules; these two are
// kept as the general building block for upgrade-style features.
#include "core/currency/idle_currency.h"

namespace CostIncrementSystem {

class IncrementalCostCalculationSystem {
 public:
  virtual ~IncrementalCostCalculationSystem() = default;
  virtual MyCurrency::IdleCurrency GetNextValueCoin(MyCurrency::IdleCurrency startingAmount,
                                                    int currentUpgradeValue, float multiplier) = 0;
  virtual float GetNextValueCoin(float startingAmount, int currentUpgradeValue, float coefficient) = 0;
  virtual void Init() = 0;
};

// start + coefficient * level.
class IncrementalCostCalculationSystemLinear final : public IncrementalCostCalculationSystem {
 public:
  MyCurrency::IdleCurrency GetNextValueCoin(MyCurrency::IdleCurrency startingAmount, int currentUpgradeValue,
                                            float multiplier) override;
  float GetNextValueCoin(float startingAmount, int currentUpgradeValue, float coefficient) override;
  void Init() override;
};

// start ^ level * coefficient (the amount form in double precision; the float form uses level - 1).
class IncrementalCostCalculationSystemExponential final : public IncrementalCostCalculationSystem {
 public:
  MyCurrency::IdleCurrency GetNextValueCoin(MyCurrency::IdleCurrency startingAmount, int currentUpgradeValue,
                                            float multiplier) override;
  float GetNextValueCoin(float startingAmount, int currentUpgradeValue, float coefficient) override;
  void Init() override;
};

}  // namespace CostIncrementSystem
