#pragma once
// The authored home definition, read from its asset. The asset names identifiers, types and price kinds by
// their value names and pictures by sprite name; fields it leaves out keep the records' defaults.
//
//   std::optional<HomeElement> home = HomeDefinition::Load();   // "home/home_1"
//
// The shipped home-values text "game_values_home_1" is the dump of this definition
// (tools/dump_home_values); a test keeps the two equal.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "house/data/home_element.h"

namespace HomeDefinition {

inline constexpr std::string_view kAssetName = "home/home_1";
inline constexpr std::string_view kHomeValuesAssetName = "game_values_home_1";

// Reads a definition text. Nothing, with the reason in `error`, when it is not one: bad JSON, or an
// identifier, type or price kind that is not a value name. What breaks the house's expectations (see
// Check) is logged; the definition is returned all the same, mended where a mend is safe: a limit below 1
// becomes 1 and an element without versions gets a free version 0.
std::optional<HomeElement> Parse(std::string_view json, std::string* error = nullptr);

// Reads the asset; nothing, logged, when it is absent or unreadable.
std::optional<HomeElement> Load(std::string_view assetName = kAssetName);

// What the house expects of a definition, one text per breach: unique room identifiers with exactly one
// Exterior room; unique element identifiers; at least one version per element and versions whose index is
// their position; MaxLimit at least 1; requirements that name elements of the same home.
std::vector<std::string> Check(const HomeElement& home);

}  // namespace HomeDefinition
