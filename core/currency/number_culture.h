#pragma once
// The process-wide number culture that display texts use (decimal separator, grouping, signs).
// Saved texts never use it: they are always written with ".".
#include <string>

namespace MyCurrency {

struct NumberCulture {
  std::string decimalSeparator = ".";
  std::string groupSeparator = ",";
  std::string negativeSign = "-";
  std::string positiveSign = "+";
  std::string percentSymbol = "%";
  std::string nanSymbol = "NaN";
  std::string positiveInfinitySymbol = "Infinity";
  std::string negativeInfinitySymbol = "-Infinity";

  // The culture-invariant settings (the default current culture).
  static const NumberCulture& Invariant();
};

// The culture every display text is rendered in. Main thread only, like the rest of the game.
const NumberCulture& CurrentCulture();
void SetCurrentCulture(NumberCulture culture);

// Sets a culture for the lifetime of the guard and restores the previous one (tests).
class ScopedCulture {
 public:
  explicit ScopedCulture(NumberCulture culture);
  ~ScopedCulture();
  ScopedCulture(const ScopedCulture&) = delete;
  ScopedCulture& operator=(const ScopedCulture&) = delete;

 private:
  NumberCulture previous_;
};

}  // namespace MyCurrency
