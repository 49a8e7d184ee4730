#pragma once
// Declares a record's serialised fields once, inside the record, in the order they are written:
//
//   struct RewardData {
//     int amount = 10;
//     std::string id = "x";
//     DW_JSON_FIELDS(RewardData, amount, id)
//   };
//
// The key of each field is its name as written. Fields left out of the list are not serialised.
#include <tuple>

namespace eng::Json {

template <class Record, class Member>
struct Field {
  const char* name;
  Member Record::*member;
};

namespace detail {
template <class... Fields>
constexpr auto FieldList(int, Fields... fields) {
  return std::make_tuple(fields...);
}
}  // namespace detail

}  // namespace eng::Json

// A for-each over macro arguments (up to 256 names) with C++20 __VA_OPT__.
#define DW_JSON_PARENS ()
#define DW_JSON_EXPAND(...) DW_JSON_EXPAND4(DW_JSON_EXPAND4(DW_JSON_EXPAND4(DW_JSON_EXPAND4(__VA_ARGS__))))
#define DW_JSON_EXPAND4(...) DW_JSON_EXPAND3(DW_JSON_EXPAND3(DW_JSON_EXPAND3(DW_JSON_EXPAND3(__VA_ARGS__))))
#define DW_JSON_EXPAND3(...) DW_JSON_EXPAND2(DW_JSON_EXPAND2(DW_JSON_EXPAND2(DW_JSON_EXPAND2(__VA_ARGS__))))
#define DW_JSON_EXPAND2(...) DW_JSON_EXPAND1(DW_JSON_EXPAND1(DW_JSON_EXPAND1(DW_JSON_EXPAND1(__VA_ARGS__))))
#define DW_JSON_EXPAND1(...) __VA_ARGS__
#define DW_JSON_FOR_EACH(macro, ...) __VA_OPT__(DW_JSON_EXPAND(DW_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define DW_JSON_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(DW_JSON_FOR_EACH_AGAIN DW_JSON_PARENS(macro, __VA_ARGS__))
#define DW_JSON_FOR_EACH_AGAIN() DW_JSON_FOR_EACH_STEP

#define DW_JSON_FIELD_ENTRY(f) \
  , ::eng::Json::Field<DwJsonSelf, decltype(DwJsonSelf::f)> { #f, &DwJsonSelf::f }

#define DW_JSON_FIELDS(Type, ...)                                                                \
  using DwJsonSelf = Type;                                                                       \
  static constexpr auto DwJsonFields() {                                                         \
    return ::eng::Json::detail::FieldList(0 DW_JSON_FOR_EACH(DW_JSON_FIELD_ENTRY, __VA_ARGS__)); \
  }
