#pragma once
// The code-built catalogue popup. The house coordinator holds it as its catalogue template:
//   gm->catalogOptionsTemplate = CatalogOptionsTemplate::Get();
//
//   root (full screen)   dim backdrop, the tintAsBtn
//   Panel                the sliding panel (target), anchored at the bottom
//     Title, CloseButton
//     Tile0..Tile2       Icon, Price, Diamond, Ad, Free, Owned, each tile a button
#include "platform/scene/object_template.h"

namespace CatalogOptionsTemplate {

inline constexpr int kTileCount = 3;

const eng::Template& Get();

}  // namespace CatalogOptionsTemplate
