/*
 * Turns amount texts into Coin values and decimals back into short display texts. A parsed text is
 * split into number and suffix, the suffix is looked up in a shared map, and the number is
 * multiplied by the unit found. Display runs the other way: the amount is tested against a table
 * of powers of ten and divided by the unit of the first row it reaches. Lookups and AddIntoMap
 * work on the same map, which is built on first use, and UpdateMapping replaces its whole content,
 * including entries added since.
 */
#include "core/currency/currency_converter.h"

#include <array>

#include "core/currency/number_pattern.h"

namespace MyCurrency {
namespace {

Decimal PowerOfTen(int n) {
  Decimal d(1);
  for (int i = 0; i < n; ++i) d *= Decimal(10);
  return d;
}

struct CurrencyRow {
  int threshold;  // num >= 10^threshold
  int divisor;    // divided by 10^divisor
  const char* pattern;
};

// Rows must stay in descending threshold order, because the first one reached wins. From a hundred
// of a unit on, the pattern keeps one decimal instead of two: 123456 reaches 10^5 and gives
// 123.456 for "0.#k", while 12345 reaches only 10^4 and gives 12.345 for "0.##k".
constexpr std::array<CurrencyRow, 17> kRows = {{
    {27, 27, "0.##OT"},
    {26, 24, "0.#SP"},
    {24, 24, "0.##SP"},
    {23, 21, "0.#SX"},
    {21, 21, "0.##SX"},
    {20, 18, "0.#QU"},
    {18, 18, "0.##QU"},
    {17, 15, "0.#Q"},
    {15, 15, "0.##Q"},
    {14, 12, "0.#T"},
    {12, 12, "0.##T"},
    {11, 9, "0.#B"},
    {9, 9, "0.##B"},
    {8, 6, "0.#M"},
    {6, 6, "0.##M"},
    {5, 3, "0.#k"},
    {4, 3, "0.##k"},
}};

}  // namespace

const Decimal CurrencyConverter::d1 = PowerOfTen(6);
const Decimal CurrencyConverter::d2 = PowerOfTen(12);
const Decimal CurrencyConverter::d3 = PowerOfTen(18);

SuffixMapping& CurrencyConverter::MutableMapping() {
  static SuffixMapping map = BuildSuffixMapping();
  return map;
}

const SuffixMapping& CurrencyConverter::mapping() { return MutableMapping(); }

void CurrencyConverter::UpdateMapping() { MutableMapping() = BuildSuffixMapping(); }

void CurrencyConverter::AddIntoMap(std::string_view shortText, std::string_view longText,
                                   CurrencyDigits digits) {
  MyCurrency::AddIntoMap(MutableMapping(), shortText, longText, digits);
}

CurrencyDigits CurrencyConverter::GetEnumFromString(std::string_view text) {
  return LookUpSuffix(mapping(), text, "CurrencyConverter.GetEnumFromString");
}

Coin CurrencyConverter::GetParseValue(std::string_view text) {
  SplitAmountText split = SplitAmount(text);
  // An unreadable number counts as 0 instead of failing; the suffix is still looked up afterwards.
  const float number = TryParseFloat(split.number).value_or(0.0f);
  return CurrencyFrom(GetEnumFromString(split.suffix), number);
}

Coin CurrencyConverter::CurrencyFrom(CurrencyDigits digits, float value) {
  Coin coin(static_cast<double>(value));
  switch (digits) {
    case CurrencyDigits::TEN:
      return coin.Multiply(10);
    case CurrencyDigits::HUNDRED:
      return coin.Multiply(100);
    case CurrencyDigits::THOUSAND:
      return coin.Multiply(1000);
    case CurrencyDigits::ONE:
      return coin;
    default:
      break;
  }
  const int n = static_cast<int>(digits);
  // The range test relies on the numeric order of the enumerators. A value outside it leaves the
  // coin unscaled.
  if (n >= static_cast<int>(CurrencyDigits::MILLION) && n <= static_cast<int>(CurrencyDigits::VIGINTILLION))
    return coin.Multiply(SinglePrecisionMultiplier(digits));
  return coin;
}

std::string CurrencyConverter::ToPercentage(int value) { return FormatNumber(value, "0.##\\%"); }
std::string CurrencyConverter::ToPercentage(float value) { return FormatNumber(value, "0.##\\%"); }
std::string CurrencyConverter::ToPercentage(std::int64_t value) { return FormatNumber(value, "0.##\\%"); }
std::string CurrencyConverter::ToPercentage(const Decimal& value) { return FormatNumber(value, "0.##\\%"); }

std::string CurrencyConverter::FormatNumberCurrency(const Decimal& num) {
  // Built once and indexed by exponent; the 28 entries reach the highest threshold, 27.
  static const std::array<Decimal, 28> powers = [] {
    std::array<Decimal, 28> p{};
    for (int i = 0; i < 28; ++i) p[static_cast<std::size_t>(i)] = PowerOfTen(i);
    return p;
  }();
  for (const CurrencyRow& row : kRows) {
    // A negative amount is below every threshold, so it ends as a grouped whole number whatever
    // its size.
    if (num >= powers[static_cast<std::size_t>(row.threshold)])
      return FormatNumber(num / powers[static_cast<std::size_t>(row.divisor)], row.pattern);
  }
  return FormatNumber(num, "#,##0");
}

}  // namespace MyCurrency
