#pragma once
// The wood-shop scene (build index 3), loaded additively over the house: the host with the shared
// level catalogue, the main camera, three confetti bursts, the HUD (back button in the top-left
// corner, step counter, progress bar, next button, tutorial text, accuracy pops), the level-complete
// and game-over screens under the screen map, the twelve named sounds, an inactive listener, the
// popup canvas and the opaque fade panel.
//
//   WoodShopScene::Register(engine.Scenes());   // also makes GameAbstractHandler::LoadGame the launcher
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace WoodShopScene {

void Build(eng::Scene& scene);
void Register(eng::SceneManager& scenes);

}  // namespace WoodShopScene
