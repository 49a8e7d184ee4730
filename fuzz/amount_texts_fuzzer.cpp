// Any text as a saved amount and as a typed amount: never a crash, never a non-finite amount, the
// save text of what was read reads back to itself, and the only failures are the documented ones.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/currency/currency_errors.h"
#include "core/currency/idle_currency.h"
#include "core/currency/idle_currency_utility.h"
#include "fuzz/fuzz_support.h"

namespace {

using MyCurrency::IdleCurrency;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const IdleCurrency fallback(0.2, 6);

  const std::optional<IdleCurrency> parsed = IdleCurrency::ParseSaveText(text);
  const std::optional<IdleCurrency> tried = IdleCurrency::TryFromString(text, fallback);
  bool raised = false;
  try {
    const IdleCurrency read = IdleCurrency::FromString(text, fallback);
    fuzz::Require(tried && read.Equals(*tried));
  } catch (const MyCurrency::FormatError&) {
    raised = true;
  } catch (const MyCurrency::OverflowError&) {
    raised = true;
  }
  fuzz::Require(raised == !tried.has_value());
  if (parsed) {
    fuzz::Require(std::isfinite(parsed->Value()));
    fuzz::Require(tried && parsed->Equals(*tried));
    const std::string saved = IdleCurrency::GetAsStringToSave(*parsed);
    const std::optional<IdleCurrency> back = IdleCurrency::ParseSaveText(saved);
    fuzz::Require(back && IdleCurrency::GetAsStringToSave(*back) == saved);
    // Sums and products of readable amounts stay finite.
    const IdleCurrency sum = *parsed + fallback, product = *parsed * *parsed;
    fuzz::Require(std::isfinite(sum.Value()) && std::isfinite(product.Value()));
  }

  // A typed amount ("12.5K"): an unknown suffix is the one failure.
  try {
    const IdleCurrency typed = MyCurrency::IdleCurrencyUtility::GetParseValue(text);
    fuzz::Require(!std::isnan(typed.Value()));
  } catch (const MyCurrency::KeyNotFoundError&) {
  }
  return 0;
}
