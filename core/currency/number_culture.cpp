/*
 * Keeps one shared culture, created with the default settings on first use, which the setter and
 * the scoped guard replace.
 */
#include "core/currency/number_culture.h"

#include <utility>

namespace MyCurrency {
namespace {

NumberCulture& Current() {
  static NumberCulture culture;
  return culture;
}

}  // namespace

const NumberCulture& NumberCulture::Invariant() {
  static const NumberCulture invariant;
  return invariant;
}

const NumberCulture& CurrentCulture() { return Current(); }

void SetCurrentCulture(NumberCulture culture) { Current() = std::move(culture); }

// The old culture is copied before being overwritten; nested guards must end in reverse order.
ScopedCulture::ScopedCulture(NumberCulture culture) : previous_(Current()) { Current() = std::move(culture); }

ScopedCulture::~ScopedCulture() { Current() = std::move(previous_); }

}  // namespace MyCurrency
