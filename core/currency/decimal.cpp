/*
 * Implements decimal arithmetic by lifting 96-bit mantissas into a 384-bit integer, computing
 * there, and bringing the result back to 96 bits and a scale of at most 28. Sums, products and
 * parsed texts end in one shared reduction that drops digits and rounds ties to even, while
 * division rounds from its remainder. Doubles and floats come in through a rounded scientific text
 * and go out through an exact one. The sign is kept apart from the magnitude throughout, and zero
 * results are stored without a minus.
 */
#include "core/currency/decimal.h"

#include <array>
#include <charconv>
#include <cstring>
#include <functional>

#include "core/currency/currency_errors.h"

namespace MyCurrency {

// ---------------------------------------------------------------------------------------------------------
// Wide unsigned integers for the intermediate results (aligned sums, products, scaled dividends).
// ---------------------------------------------------------------------------------------------------------

namespace {

using u128 = unsigned __int128;

// Fixed-width unsigned integer for magnitudes. The largest value needed is a scaled dividend,
// below 2^96 * 10^56 or about 283 bits, so several helpers may ignore a carry out of the top limb.
struct Big {
  static constexpr int kLimbs = 12;  // 384 bits: a 96-bit mantissa times 10^56 with room to spare
  // Least significant limb first; the lowest three hold a Decimal's mantissa.
  std::array<std::uint32_t, kLimbs> w{};

  static Big From(std::uint64_t lo, std::uint32_t hi) {
    Big b;
    b.w[0] = static_cast<std::uint32_t>(lo);
    b.w[1] = static_cast<std::uint32_t>(lo >> 32);
    b.w[2] = hi;
    return b;
  }

  bool IsZero() const {
    for (auto x : w)
      if (x != 0) return false;
    return true;
  }
  bool Fits96() const {
    for (int i = 3; i < kLimbs; ++i)
      if (w[i] != 0) return false;
    return true;
  }
  bool IsOdd() const { return (w[0] & 1u) != 0; }

  // Multiplies by a small factor; returns false when the product no longer fits.
  bool MulSmall(std::uint32_t m) {
    std::uint64_t carry = 0;
    for (auto& x : w) {
      // The largest possible sum, (2^32 - 1)^2 + 2^32 - 1, still fits 64 bits, so no carry is
      // lost.
      std::uint64_t p = static_cast<std::uint64_t>(x) * m + carry;
      x = static_cast<std::uint32_t>(p);
      carry = p >> 32;
    }
    // After false the limbs hold only the product modulo 2^384, so the caller must discard the
    // value.
    return carry == 0;
  }
  // Works in steps of 10^9, the largest power of ten that fits a 32-bit factor: k = 20 multiplies
  // by 10^9 twice and then by 100.
  bool MulPow10(int k) {
    while (k >= 9) {
      if (!MulSmall(1000000000u)) return false;
      k -= 9;
    }
    static constexpr std::uint32_t kSmall[9] = {1,      10,      100,      1000,     10000,
                                                100000, 1000000, 10000000, 100000000};
    return k == 0 || MulSmall(kSmall[k]);
  }
  // Divides in place from the top limb down and returns the remainder. Since rem stays below d,
  // each partial quotient fits one limb. d must not be zero.
  std::uint32_t DivSmall(std::uint32_t d) {
    std::uint64_t rem = 0;
    for (int i = kLimbs - 1; i >= 0; --i) {
      std::uint64_t cur = (rem << 32) | w[i];
      w[i] = static_cast<std::uint32_t>(cur / d);
      rem = cur % d;
    }
    return static_cast<std::uint32_t>(rem);
  }
  bool AddSmall(std::uint32_t a) {
    std::uint64_t carry = a;
    for (auto& x : w) {
      if (carry == 0) break;
      std::uint64_t s = static_cast<std::uint64_t>(x) + carry;
      x = static_cast<std::uint32_t>(s);
      carry = s >> 32;
    }
    return carry == 0;
  }
  void Add(const Big& b) {
    std::uint64_t carry = 0;
    for (int i = 0; i < kLimbs; ++i) {
      std::uint64_t s = static_cast<std::uint64_t>(w[i]) + b.w[i] + carry;
      w[i] = static_cast<std::uint32_t>(s);
      carry = s >> 32;
    }
  }
  // Requires *this >= b.
  void Sub(const Big& b) {
    std::int64_t borrow = 0;
    for (int i = 0; i < kLimbs; ++i) {
      // The difference is taken in signed 64 bits so that a borrow shows as a negative number: 0 -
      // 1 gives -1, which becomes 0xffffffff with a borrow of 1 for the next limb.
      std::int64_t d = static_cast<std::int64_t>(w[i]) - b.w[i] - borrow;
      borrow = d < 0 ? 1 : 0;
      w[i] = static_cast<std::uint32_t>(d + (borrow << 32));
    }
  }
  static int Cmp(const Big& a, const Big& b) {
    for (int i = kLimbs - 1; i >= 0; --i)
      if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
    return 0;
  }
  // Schoolbook multiplication that drops anything above the top limb. Two 96-bit mantissas need at
  // most 192 bits, so their product is exact.
  static Big Mul(const Big& a, const Big& b) {
    Big r;
    for (int i = 0; i < kLimbs; ++i) {
      if (a.w[i] == 0) continue;
      std::uint64_t carry = 0;
      for (int j = 0; i + j < kLimbs; ++j) {
        std::uint64_t p = static_cast<std::uint64_t>(a.w[i]) * b.w[j] + r.w[i + j] + carry;
        r.w[i + j] = static_cast<std::uint32_t>(p);
        carry = p >> 32;
      }
    }
    return r;
  }
  // Returns 0 for zero. The test for a non-zero limb is also needed because __builtin_clz is
  // undefined for 0.
  int BitLength() const {
    for (int i = kLimbs - 1; i >= 0; --i)
      if (w[i] != 0) return i * 32 + (32 - __builtin_clz(w[i]));
    return 0;
  }
  bool Bit(int i) const { return ((w[i / 32] >> (i % 32)) & 1u) != 0; }
  void ShiftLeft1() {
    for (int i = kLimbs - 1; i > 0; --i) w[i] = (w[i] << 1) | (w[i - 1] >> 31);
    w[0] <<= 1;
  }
  // Schoolbook binary long division; d must be non-zero. Not on any hot path.
  static void DivMod(const Big& n, const Big& d, Big& q, Big& r) {
    // Both outputs are cleared before n and d are read, so neither may be the same object as an
    // input.
    q = Big{};
    r = Big{};
    for (int i = n.BitLength() - 1; i >= 0; --i) {
      // r is below d before each step, hence below 2d after the shift and the new bit, and one
      // subtraction is enough to restore that.
      r.ShiftLeft1();
      if (n.Bit(i)) r.w[0] |= 1u;
      if (Cmp(r, d) >= 0) {
        r.Sub(d);
        q.w[i / 32] |= 1u << (i % 32);
      }
    }
  }
  // Peels off nine digits at a time, lowest first, and reverses at the end. The last chunk is
  // padded with zeros, which are stripped before reversing; zero therefore gives an empty text.
  std::string ToDigits() const {
    Big t = *this;
    std::string out;
    while (!t.IsZero()) {
      std::uint32_t chunk = t.DivSmall(1000000000u);
      for (int i = 0; i < 9; ++i) {
        out.push_back(static_cast<char>('0' + chunk % 10));
        chunk /= 10;
      }
    }
    while (!out.empty() && out.back() == '0') out.pop_back();
    return std::string(out.rbegin(), out.rend());
  }
};

const Big kMax96 = Big::From(~std::uint64_t{0}, ~std::uint32_t{0});

[[noreturn]] void ThrowOverflow() {
  throw OverflowError("Value was either too large or too small for a Decimal.");
}

}  // namespace

// Gives the helpers here access to Decimal's private fields.
struct DecimalAccess {
  // Only the three lowest limbs are taken, so the caller must have made sure that the magnitude
  // fits 96 bits and the scale is valid.
  static Decimal Make(const Big& mag, int scale, bool negative) {
    Decimal d;
    d.lo_ = static_cast<std::uint64_t>(mag.w[0]) | (static_cast<std::uint64_t>(mag.w[1]) << 32);
    d.hi_ = mag.w[2];
    d.scale_ = static_cast<std::uint8_t>(scale);
    // Must follow the mantissa assignments, as IsZero reads them; it keeps a zero from carrying a
    // minus.
    d.negative_ = negative && !d.IsZero();
    return d;
  }

  // Brings an exact magnitude at any scale >= 0 into range: drops digits (scale down) until the mantissa
  // fits 96 bits and the scale is at most 28, rounding to nearest with ties to even. `sticky` says that
  // non-zero digits below the magnitude were already dropped by the caller.
  static Decimal Reduce(Big mag, int scale, bool negative, bool sticky = false) {
    for (;;) {
      std::uint32_t last = 0;
      bool dropped = false;
      while (!mag.Fits96() || scale > Decimal::kMaxScale) {
        // At scale 0 the next digit to go would be an integer digit, so the value is out of range.
        if (scale == 0) ThrowOverflow();
        // The previously dropped digit joins sticky before it is overwritten, so that last is
        // always the highest dropped digit and sticky stands for everything below it.
        if (dropped) sticky = sticky || last != 0;
        last = mag.DivSmall(10);
        dropped = true;
        --scale;
      }
      if (!dropped) return Make(mag, scale, negative);
      // Dropping one digit turns 25 into 2 and 35 into 4, as ties go to even; with sticky set, 25
      // is above the tie and gives 3.
      bool up = last > 5 || (last == 5 && (sticky || mag.IsOdd()));
      if (up) mag.AddSmall(1);
      if (mag.Fits96()) return Make(mag, scale, negative);
      sticky = false;  // 2^96 exactly; one more digit goes, and it rounds up
    }
  }

  static Big Mag(const Decimal& d) { return Big::From(d.lo_, d.hi_); }
};

namespace {

// Digits from a rounded scientific text "d.ddde±x" to an exact decimal with trailing zeros removed.
Decimal FromScientific(const char* first, const char* last, bool negative) {
  Big mag;
  int fractionDigits = 0;
  bool seenPoint = false;
  const char* p = first;
  for (; p != last && *p != 'e'; ++p) {
    if (*p == '.') {
      seenPoint = true;
      continue;
    }
    mag.MulSmall(10);
    mag.AddSmall(static_cast<std::uint32_t>(*p - '0'));
    if (seenPoint) ++fractionDigits;
  }
  int exp10 = 0;
  // from_chars takes a minus but not a plus, so the plus is stepped over.
  if (p != last) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), last, exp10);
  // For "1.2500e+01" the digits are 12500 with four decimals and exponent 1, giving scale 3; the
  // loop below strips two zeros and leaves 125 at scale 1, which is 12.5.
  int scale = fractionDigits - exp10;
  while (scale > 0 && !mag.IsZero()) {
    Big t = mag;
    // The division is tried on a copy because DivSmall overwrites its object, and a non-zero
    // remainder means the digit must stay.
    if (t.DivSmall(10) != 0) break;
    mag = t;
    --scale;
  }
  if (mag.IsZero()) return Decimal();
  // A negative scale cannot be stored, so the missing zeros are multiplied into the mantissa.
  if (scale < 0) {
    if (!mag.MulPow10(-scale)) ThrowOverflow();
    scale = 0;
  }
  Decimal d = DecimalAccess::Reduce(mag, scale, negative);
  return d.IsZero() ? Decimal() : d;  // below the smallest step: a plain zero
}

// Rounding through a decimal text makes 0.1 become exactly 0.1 instead of the longer value its
// binary form holds.
Decimal FromBinary(double value, int significantDigits) {
  if (value == 0) return Decimal();
  // NaN, the infinities and anything from 2^96 up can never fit, whatever the rounding.
  const double limit = 79228162514264337593543950336.0;
  // Written as a negated range test because every comparison with NaN is false, so NaN lands here
  // too.
  if (!(value < limit && value > -limit)) ThrowOverflow();
  char buf[64];
  double mag = value < 0 ? -value : value;
  // The precision argument counts digits after the point, one fewer than the significant digits.
  auto r = std::to_chars(buf, buf + sizeof buf, mag, std::chars_format::scientific, significantDigits - 1);
  return FromScientific(buf, r.ptr, value < 0);
}

// Scales both magnitudes to the larger of the two scales. For 1.5 and 0.25 the mantissas 15 and 25
// become 150 and 25 at scale 2. The factor is at most 10^28, so the products stay below 2^190 and
// the results of MulPow10 need no check.
void AlignScales(const Decimal& a, const Decimal& b, Big& ma, Big& mb, int& scale) {
  ma = DecimalAccess::Mag(a);
  mb = DecimalAccess::Mag(b);
  scale = a.Scale() > b.Scale() ? a.Scale() : b.Scale();
  ma.MulPow10(scale - a.Scale());
  mb.MulPow10(scale - b.Scale());
}

Decimal AddSigned(const Decimal& a, const Decimal& b, bool negateB) {
  Big ma, mb;
  int scale;
  AlignScales(a, b, ma, mb, scale);
  bool na = a.IsNegative();
  // Subtraction is addition with b's sign flipped, except that a zero b always counts as positive.
  bool nb = b.IsNegative() != negateB && !b.IsZero();
  if (na == nb) {
    ma.Add(mb);
    return DecimalAccess::Reduce(ma, scale, na);
  }
  int c = Big::Cmp(ma, mb);
  // Equal magnitudes cancel to an unsigned zero that keeps the common scale: 1.50 - 1.50 gives
  // 0.00.
  if (c == 0) return DecimalAccess::Reduce(Big{}, scale, false);
  if (c > 0) {
    ma.Sub(mb);
    return DecimalAccess::Reduce(ma, scale, na);
  }
  // Sub needs the larger magnitude on the left, so the operands swap and the result takes b's
  // effective sign.
  mb.Sub(ma);
  return DecimalAccess::Reduce(mb, scale, nb);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------------------------------------

Decimal::Decimal(double value) { *this = FromBinary(value, 15); }

Decimal::Decimal(float value) { *this = FromBinary(static_cast<double>(value), 7); }

Decimal Decimal::FromParts(std::uint64_t lo64, std::uint32_t hi32, bool negative, int scale) {
  if (scale < 0 || scale > kMaxScale) throw ArgumentError("Decimal scale must be between 0 and 28.");
  return DecimalAccess::Make(Big::From(lo64, hi32), scale, negative);
}

Decimal Decimal::MaxValue() { return FromParts(~std::uint64_t{0}, ~std::uint32_t{0}, false, 0); }
Decimal Decimal::MinValue() { return FromParts(~std::uint64_t{0}, ~std::uint32_t{0}, true, 0); }

// ---------------------------------------------------------------------------------------------------------
// Arithmetic
// ---------------------------------------------------------------------------------------------------------

Decimal operator+(const Decimal& a, const Decimal& b) { return AddSigned(a, b, false); }

Decimal operator-(const Decimal& a, const Decimal& b) { return AddSigned(a, b, true); }

Decimal operator*(const Decimal& a, const Decimal& b) {
  // The product is exact and its scale can reach 56; rounding happens once, in Reduce.
  Big p = Big::Mul(DecimalAccess::Mag(a), DecimalAccess::Mag(b));
  return DecimalAccess::Reduce(p, a.Scale() + b.Scale(), a.IsNegative() != b.IsNegative());
}

Decimal operator/(const Decimal& a, const Decimal& b) {
  if (b.IsZero()) throw DivideByZeroError("Attempted to divide by zero.");
  bool negative = a.IsNegative() != b.IsNegative();
  const Big ma = DecimalAccess::Mag(a);
  const Big mb = DecimalAccess::Mag(b);
  if (ma.IsZero())
    return DecimalAccess::Make(Big{}, a.Scale() > b.Scale() ? a.Scale() - b.Scale() : 0, false);

  // The quotient at result scale s is ma * 10^(s - sa + sb) / mb. The result takes the smallest scale
  // (from max(0, sa - sb)) at which the quotient is exact; when none up to 28 is, the largest scale whose
  // quotient fits, rounded to nearest with ties to even.
  const int shift = a.Scale() - b.Scale();
  const int first = shift > 0 ? shift : 0;
  // s never starts below first, so the power s - shift is never negative; it is at most 56.
  auto quotientAt = [&](int s, Big& q, Big& r) {
    Big n = ma;
    n.MulPow10(s - shift);
    Big::DivMod(n, mb, q, r);
  };
  auto rounded = [&](int s) -> std::optional<Decimal> {
    Big q, r;
    quotientAt(s, q, r);
    Big twice = r;
    twice.ShiftLeft1();
    // Comparing twice the remainder with the divisor tells whether the lost part is below, at or
    // above one half, without another digit.
    int c = Big::Cmp(twice, mb);
    if (c > 0 || (c == 0 && q.IsOdd())) q.AddSmall(1);
    // Rounding up can itself push the quotient to 2^96; an empty result sends the caller to the
    // next smaller scale.
    if (!q.Fits96()) return std::nullopt;
    return DecimalAccess::Make(q, s, negative);
  };
  // 1 / 8 leaves a remainder at scales 0, 1 and 2 and is exact at scale 3 with quotient 125,
  // giving 0.125. 1 / 3 never comes out even and is rounded at scale 28 after the loop.
  for (int s = first; s <= Decimal::kMaxScale; ++s) {
    Big q, r;
    quotientAt(s, q, r);
    if (!q.Fits96()) {
      // The quotient has outgrown 96 bits, so the search goes back to smaller scales. If this
      // happens at the first scale, there is nothing to go back to and the division overflows.
      for (int back = s - 1; back >= first; --back)
        if (auto d = rounded(back)) return *d;
      ThrowOverflow();
    }
    if (r.IsZero()) return DecimalAccess::Make(q, s, negative);
  }
  for (int back = Decimal::kMaxScale; back >= first; --back)
    if (auto d = rounded(back)) return *d;
  ThrowOverflow();
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
  bool za = a.IsZero(), zb = b.IsZero();
  if (za && zb) return 0;
  bool na = a.negative_ && !za, nb = b.negative_ && !zb;
  if (na != nb) return na ? -1 : 1;
  Big ma, mb;
  int scale;
  // Mantissas can only be compared at one scale, otherwise 15 for 1.5 would rank below 125 for
  // 1.25.
  AlignScales(a, b, ma, mb, scale);
  int c = Big::Cmp(ma, mb);
  return na ? -c : c;
}

Decimal Decimal::Round(const Decimal& value, int decimals) {
  if (decimals < 0 || decimals > kMaxScale) throw ArgumentError("Decimal places must be between 0 and 28.");
  // The scale is only ever lowered, so 1.5 rounded to two decimals stays 1.5 and is not padded.
  if (value.Scale() <= decimals) return value;
  Big mag = DecimalAccess::Mag(value);
  std::uint32_t last = 0;
  bool sticky = false;
  for (int s = value.Scale(); s > decimals; --s) {
    // Collected before last is overwritten. Rounding 2.451 to one decimal drops 1 and then 5 with
    // sticky set and gives 2.5, while 2.45 is a tie and gives 2.4.
    sticky = sticky || last != 0;
    last = mag.DivSmall(10);
  }
  if (last > 5 || (last == 5 && (sticky || mag.IsOdd()))) mag.AddSmall(1);
  return DecimalAccess::Make(mag, decimals, value.IsNegative());
}

Decimal Decimal::Truncate(const Decimal& value) {
  Big mag = DecimalAccess::Mag(value);
  for (int s = value.Scale(); s > 0; --s) mag.DivSmall(10);
  // Make drops the sign when nothing is left, so -0.7 becomes a plain 0.
  return DecimalAccess::Make(mag, 0, value.IsNegative());
}

// ---------------------------------------------------------------------------------------------------------
// Conversions out
// ---------------------------------------------------------------------------------------------------------

namespace {

// "digits" "e-" scale: the exact value as a text that from_chars rounds correctly.
std::string ExactText(const Decimal& d) {
  std::string digits = d.MantissaDigits();
  // MantissaDigits is empty for zero, which would leave a text without digits; other values look
  // like "150e-2" for 1.50.
  if (digits.empty()) return "0";
  std::string text = digits;
  text += "e-";
  text += std::to_string(d.Scale());
  return text;
}

u128 TruncatedMagnitude(const Decimal& d) {
  u128 m = (static_cast<u128>(d.High32()) << 64) | d.Low64();
  // Cutting one digit at a time gives the same whole part as a single division by 10^scale.
  for (int s = d.Scale(); s > 0; --s) m /= 10;
  return m;
}

}  // namespace

double Decimal::ToDouble() const {
  std::string text = ExactText(*this);
  double v = 0;
  // The exact digits are rounded just once, here, and the sign is put on afterwards.
  std::from_chars(text.data(), text.data() + text.size(), v);
  return negative_ ? -v : v;
}

float Decimal::ToFloat() const {
  std::string text = ExactText(*this);
  float v = 0;  // every decimal lies well inside the float range
  std::from_chars(text.data(), text.data() + text.size(), v);
  return negative_ ? -v : v;
}

std::int64_t Decimal::ToInt64() const {
  u128 m = TruncatedMagnitude(*this);
  if (negative_) {
    // The negative side reaches one further than the positive: 2^63 is allowed because -2^63 is
    // the smallest int64.
    if (m > (static_cast<u128>(1) << 63)) ThrowOverflow();
    // Negating in unsigned arithmetic avoids signed overflow when the magnitude is 2^63.
    return static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(m));
  }
  if (m > static_cast<u128>(INT64_MAX)) ThrowOverflow();
  return static_cast<std::int64_t>(m);
}

std::int32_t Decimal::ToInt32() const {
  std::int64_t v = ToInt64();
  if (v < INT32_MIN || v > INT32_MAX) ThrowOverflow();
  return static_cast<std::int32_t>(v);
}

std::uint64_t Decimal::ToUInt64() const {
  u128 m = TruncatedMagnitude(*this);
  // Must precede the sign test, so that -0.5, which truncates to zero, gives 0 instead of an
  // overflow.
  if (m == 0) return 0;
  if (negative_ || m > static_cast<u128>(UINT64_MAX)) ThrowOverflow();
  return static_cast<std::uint64_t>(m);
}

// ---------------------------------------------------------------------------------------------------------
// Text
// ---------------------------------------------------------------------------------------------------------

std::string Decimal::MantissaDigits() const { return DecimalAccess::Mag(*this).ToDigits(); }

std::string Decimal::ToString() const {
  std::string digits = MantissaDigits();
  const std::size_t scale = scale_;
  // Pads until at least one digit stands before the point: mantissa 5 at scale 3 becomes "0005"
  // and then "0.005".
  if (digits.size() <= scale) digits.insert(0, scale + 1 - digits.size(), '0');
  if (scale > 0) digits.insert(digits.size() - scale, 1, '.');
  if (negative_ && !IsZero()) digits.insert(0, 1, '-');
  return digits;
}

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const FormatError&) {
    return std::nullopt;
  } catch (const OverflowError&) {
    return std::nullopt;
  }
}

Decimal Decimal::Parse(std::string_view text) {
  auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  std::size_t i = 0, n = text.size();
  while (i < n && isBlank(text[i])) ++i;
  while (n > i && isBlank(text[n - 1])) --n;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  // Significant digits accumulate in a wide integer; past what can matter for rounding, only whether
  // something non-zero followed is kept.
  constexpr int kKeptDigits = 80;
  Big mag;
  int kept = 0, scale = 0, digitCount = 0, integerDigits = 0;
  bool point = false, sticky = false;
  for (; i < n; ++i) {
    char c = text[i];
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') throw FormatError("Input string was not in a correct format.");
    ++digitCount;
    // Leading zeros count as digits seen but are not stored; after the point they still raise the
    // scale, so "0.005" is mantissa 5 at scale 3.
    if (kept == 0 && c == '0') {
      if (point) ++scale;
      continue;
    }
    if (!point) ++integerDigits;
    // Eighty digits need about 266 bits, so the wide integer cannot overflow here.
    if (kept < kKeptDigits) {
      mag.MulSmall(10);
      mag.AddSmall(static_cast<std::uint32_t>(c - '0'));
      ++kept;
      if (point) ++scale;
    } else if (!point) {
      ThrowOverflow();  // far more integer digits than 96 bits hold
    } else {
      sticky = sticky || c != '0';
    }
  }
  // Rejects texts such as "", "-" and ".", which pass the loop without a digit.
  if (digitCount == 0) throw FormatError("Input string was not in a correct format.");
  // The largest mantissa has 29 digits. A 29-digit number can still be too large, which Reduce
  // finds.
  if (integerDigits > 29) ThrowOverflow();
  return DecimalAccess::Reduce(mag, scale, negative, sticky);
}

std::size_t Decimal::GetHashCode() const {
  Big mag = DecimalAccess::Mag(*this);
  int scale = scale_;
  // Trailing zeros are removed so that 1.5 and 1.50 both hash as mantissa 15 at scale 1, in step
  // with operator==.
  while (scale > 0 && !mag.IsZero()) {
    Big t = mag;
    if (t.DivSmall(10) != 0) break;
    mag = t;
    --scale;
  }
  if (mag.IsZero()) return 0;
  std::size_t h = std::hash<std::uint64_t>{}(static_cast<std::uint64_t>(mag.w[0]) |
                                             (static_cast<std::uint64_t>(mag.w[1]) << 32));
  // The scale is at most 28 and so fits the eight bits freed by the shift, without touching the
  // high mantissa part.
  h ^= std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(mag.w[2]) << 8) |
                                  static_cast<std::uint64_t>(scale)) +
       0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return negative_ ? ~h : h;
}

}  // namespace MyCurrency
