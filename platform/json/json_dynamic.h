#pragma once
// For code that needs JSON whose shape is not a record (remote values, settings files): the parsed tree
// itself. Member order is kept as in the text. Records inside such a tree are read with eng::Json::Read.
#include <nlohmann/json.hpp>

#include "platform/json/json_reader.h"

namespace eng::Json {

using Dynamic = nlohmann::ordered_json;

inline ValueRef View(const Dynamic& value) { return ValueRef(&value); }

// Every JSON text from outside the program (remote values, settings, records kept in the store) is
// read by ParseText, within these limits.
inline constexpr std::size_t kMaxNesting = 64;              // arrays and objects inside each other
inline constexpr std::size_t kMaxTextBytes = 4 * 1024 * 1024;

// Strict JSON, as Document::Parse. Objects are read in time linear in their members (a repeated key
// keeps its first place and its last value). A text over kMaxTextBytes or nested deeper than
// kMaxNesting is refused. On failure returns false, leaves `out` null and, when given, sets `error`.
bool ParseText(std::string_view text, Dynamic& out, std::string* error = nullptr);

// Appends a member to an object without looking for an equal key: for callers whose keys are already
// known to be distinct, so that building an object of n members costs n steps, not n * n.
void AppendMember(Dynamic& object, std::string key, Dynamic value);

// Arrays and objects inside each other at the deepest point (0 for a plain value), found without
// recursion.
std::size_t NestingDepth(const Dynamic& value);

}  // namespace eng::Json
