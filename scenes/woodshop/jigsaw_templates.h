#pragma once
// The jigsaw's authored content, built in code: the controller template (its camera framing the
// board, the cut line, the machine and the highlight of the part being cut out) and the jigsaw board
// of the shipped catalogue, registered as "TableTopBoard": a round top cut out in two chained
// half-circle cuts.
#include "platform/scene/object_template.h"

namespace WoodShopScene {

eng::Template MakeJigSawControllerTemplate();
void RegisterJigSawBoards();

}  // namespace WoodShopScene
