#pragma once
// The two cost rules of an element row, as plain functions of the element's values.
//
// Linear:      price of m units = (DefaultUnitsCost + B) x m, with B the element's saved cost increase;
//              after a purchase B grows m times: B = d + d x curve, d = B + DefaultUnitsCostMultiplier x
//              DefaultUnitsCost.
// Exponential: price of m units from u made = sum over p = u+1 .. u+m of DefaultUnitsCost x (multiplier+1)^p.
//
// Floats enter the amounts as the game always has: products of floats are taken in single precision and
// the powers are single-precision results. A power too large for a float is carried on as an amount
// instead of becoming infinity, and very long sums switch to their closed form, so every price is a finite
// amount computed in bounded time whatever the values.
#include "core/currency/idle_currency.h"

namespace ElementCost {

// Sums and increase loops longer than this use their closed form (bought quantities are at most 500).
inline constexpr int kMaxStepByStep = 1000;

// (multiplier + 1)^p: the single-precision power while it is finite, else the same power as an amount.
MyCurrency::IdleCurrency GrowthPower(float multiplier, int p);

MyCurrency::IdleCurrency LinearPrice(float defaultUnitsCost, const MyCurrency::IdleCurrency& increase, int m);

// The increase after buying m units; `extra` is the curve value at the units made after the purchase.
MyCurrency::IdleCurrency IncreaseAfterPurchase(const MyCurrency::IdleCurrency& increase,
                                               float defaultUnitsCost, float multiplier, int m, float extra);

// Zero for m <= 0.
MyCurrency::IdleCurrency ExponentialPrice(float defaultUnitsCost, float multiplier, int unitsMade, int m);

}  // namespace ElementCost
