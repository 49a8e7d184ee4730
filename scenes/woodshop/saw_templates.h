#pragma once
// The table saw's authored content, built in code: the controller template (five saw tables, one
// per blade set, the cut line and the highlight of the piece being cut) and the saw boards of the
// shipped catalogue, registered by name: "StoolBoard" and "ShelfBoard" (one blade, three and two
// cuts) and "TableLegBoard" (four blades, one cut).
#include "platform/scene/object_template.h"

namespace WoodShopScene {

eng::Template MakeSawControllerTemplate();
// A table with `blades` blades (1..5), spaced kSawBladeSpacing apart toward -z from the root.
eng::Template MakeSawTableTemplate(int blades);
inline constexpr float kSawBladeSpacing = 0.2f;
void RegisterSawBoards();

}  // namespace WoodShopScene
