#pragma once
// Code-built parts of the reward bubbles for the house scene.
//
//   auto* manager = BubbleTemplates::BuildManager(nullptr, houseCamera);
//   // GameManager's gameObjectsListForHideDuringMinigames should hold manager->GetGameObject().
#include "platform/scene/object_template.h"
#include "platform/scene/transform.h"

class VirusManager;
namespace eng {
class Camera;
}

namespace BubbleTemplates {

// Where the paths run, as fractions of the screen (0..1 from the bottom left, as viewport points): over
// the upper half, clear of the element list along the bottom and of the HUD's top bar, each entering
// near one side and leaving near the other so the bubble can be tapped for the whole flight.
inline constexpr float kPathBottom = 0.46f;
inline constexpr float kPathTop = 0.86f;
inline constexpr float kPathSide = 0.08f;

// "Virus": a world sprite with a sphere tap collider, a VirusBehaviour and a VirusPathFollower.
eng::Template Virus();
// A "VirusManager" object under `parent` with three flight paths (children "Path_0".."Path_2") laid out in
// the view of `view` (the house camera) between it and the house, the bubble parent "Viruses", the bubble
// template and four flat sprites. A ViewFollower on the manager keeps the paths in that view while the
// camera slides and zooms. Without a camera the paths are laid out for a camera at the manager's origin
// looking along +z, with a 60 degree field of view and a portrait screen.
VirusManager* BuildManager(eng::Transform* parent, eng::Camera* view = nullptr);

}  // namespace BubbleTemplates
