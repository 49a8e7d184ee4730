#pragma once
// The four failures an amount can report to its caller, plus the suffix-lookup failure of the parsers.
// Each is its own type so a caller can catch exactly the one it expects.
#include <stdexcept>

namespace MyCurrency {

// Division by an amount or a decimal that is zero.
class DivideByZeroError : public std::domain_error {
 public:
  using std::domain_error::domain_error;
};

// A conversion or an arithmetic result outside the target's range.
class OverflowError : public std::overflow_error {
 public:
  using std::overflow_error::overflow_error;
};

// An argument of an unsupported kind (a missing or foreign comparison operand, a bad scale).
class ArgumentError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// A text that does not have the shape of a number.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A suffix text that the parsers' map does not hold.
class KeyNotFoundError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

}  // namespace MyCurrency
