#pragma once
// The chores scene (build index 2), loaded additively over the house: the host with its progress
// bar, back button, popup container and fade panel, the shared hand loop, the shared chores camera
// and light with their preset list, and one row per chore built so far.
//
//   ChoresScene::Register(engine.Scenes());   // also makes ChoresGameHandler::LoadGame the launcher
#include "platform/scene/object_template.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace ChoresScene {

void Build(eng::Scene& scene);
void Register(eng::SceneManager& scenes);

// The chore templates and the reward popup, for the scene and for tests.
eng::Template ChangeBulbTemplate();  // the cleaning chores: cleaning_templates.h
eng::Template RewardPopupTemplate();

}  // namespace ChoresScene
