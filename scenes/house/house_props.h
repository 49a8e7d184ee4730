#pragma once
// The small animated and helper objects that stand about the built house:
//   LivingRoom  "WallClock"     AnalogClockScript over its three hands, on the right wall
//   DiningRoom  "Glass"         Glassmovement sliding along the table between two "back" triggers
//   Exterior    "Rake"          AnimateRake, swung by a tap on it (WorldUIButton), an Interactee
//               "BeachBall"     DisableMyBodies: its body and collider go 1.5 s after it starts
//               "PorchPlant"    SetPlantAnimProgress with its Animator
//   the kitchen's fruit bowl piece  FruitScript; the bed's view  ElementTest (not checking)
// Call after HouseContent::Build on the same home.
#include "platform/scene/game_object.h"

namespace HouseProps {

// Props whose room or piece the home does not have are left out.
void Build(eng::GameObject& home);

}  // namespace HouseProps
