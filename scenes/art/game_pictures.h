#pragma once
// The game's own pictures, drawn in code and registered with the generated sprites by name:
//
//   icons/<elementID>_<version>   an element's icon in the look of one catalogue version
//   rooms/<roomID>                a room's picture (walls, floor, window and its signature piece)
//   ui/character_<n>              a wandering character's portrait (AnimatedModelType n)
//   ui/pointing_hand              the tutorial and hint hand, its index finger up at the top centre
//   icon_saw, icon_jigsaw, ...    the wood-shop step icons; ui/diamond, ui/key, ui/cash ... the
//                                 currency icons; bubble_* the reward bubbles; gear_saw*,
//                                 check_chores*, play_time the bottom bar's white launch icons
//
// Element and room names are read against the drawings table, so a name the home data holds but no
// drawing covers stays unknown (and a test says so). Pictures are made on first draw and kept by
// the texture store, so registering costs nothing at start-up.
#include <string>
#include <vector>

namespace GamePictures {

// Registers every family and name above; later calls do nothing.
void Register();

// The exact names registered (not the families), for tools that lay the pictures out.
std::vector<std::string> NamedPictures();

}  // namespace GamePictures
