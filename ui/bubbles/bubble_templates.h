#pragma once
// Code-built parts of the reward bubbles for the house scene.
//
//   auto* manager = BubbleTemplates::BuildManager(houseRoot->GetTransform());
//   // GameManager's gameObjectsListForHideDuringMinigames should hold manager->GetGameObject().
#include "platform/scene/object_template.h"
#include "platform/scene/transform.h"

class VirusManager;

namespace BubbleTemplates {

// "Virus": a world sprite with a sphere tap collider, a VirusBehaviour and a VirusPathFollower.
eng::Template Virus();
// A "VirusManager" object under `parent` with three flight paths across the whole-house view (children
// "Path_0".."Path_2"), the bubble parent "Viruses", the bubble template and four flat sprites.
VirusManager* BuildManager(eng::Transform* parent);

}  // namespace BubbleTemplates
