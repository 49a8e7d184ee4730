#pragma once
// Drawings of the things a house is restored with, each in the unit frame of a SpriteCanvas (-1..1,
// y up) and in the colours of a Look: the element icons, the catalogue's version tiles and the room
// pictures are made of them.
#include <string_view>

#include "scenes/art/paint_kit.h"

namespace GameArt {

using Drawing = void (*)(Canvas&, const Look&);

struct ObjectArt {
  Drawing draw = nullptr;
  Look look;
};

// The drawing and colours of an element by its id ("BedRoom_Bed"); empty `draw` for an unknown id.
ObjectArt ForElement(std::string_view elementID);

// A room's picture by its id ("BedRoom"): its walls, floor and window with the room's signature
// piece standing in it; false for an unknown id.
bool DrawRoom(Canvas& c, std::string_view roomID);

}  // namespace GameArt
