#pragma once
// For code that needs JSON whose shape is not a record (remote values, settings files): the parsed tree
// itself. Member order is kept as in the text. Records inside such a tree are read with eng::Json::Read.
#include <nlohmann/json.hpp>

#include "platform/json/json_reader.h"

namespace eng::Json {

using Dynamic = nlohmann::ordered_json;

inline ValueRef View(const Dynamic& value) { return ValueRef(&value); }

}  // namespace eng::Json
