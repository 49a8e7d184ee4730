#pragma once
// Drawings of the game's interface pictures: the pointing hand, the character portraits, the
// wood-shop step icons and the tools and currencies the HUD and popups show.
#include <functional>
#include <map>
#include <string>

#include "scenes/art/paint_kit.h"

namespace GameArt {

using Painting = std::function<void(Canvas&)>;

// Interface pictures by their exact sprite name, each drawn in the unit frame.
const std::map<std::string, Painting, std::less<>>& InterfacePictures();

// White pictures for images that tint them (the bottom bar's launch buttons), by exact name.
const std::map<std::string, Painting, std::less<>>& TintedPictures();

// A character's portrait by its kind number; false for an unknown kind.
bool DrawCharacter(Canvas& c, int kind);

}  // namespace GameArt
