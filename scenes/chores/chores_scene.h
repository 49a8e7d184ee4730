#pragma once
// The chores scene (build index 2), loaded additively over the house: the host with its progress
// bar, back button, popup container and fade panel, the shared hand loop, the shared chores camera
// and light with their preset list, and one row per chore built so far.
//
//   ChoresScene::Register(engine.Scenes());   // also makes ChoresGameHandler::LoadGame the launcher
#include "chores/presets/cam_properties.h"
#include "chores/presets/chores_task.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace ChoresScene {

void Build(eng::Scene& scene);
// Registers the scene and makes ChoresGameHandler::LoadGame the launcher; also offers the camera
// authoring commands and the chore restart as developer buttons.
void Register(eng::SceneManager& scenes);
void RegisterDeveloperButtons();

// The chore templates and the reward popup, for the scene and for tests.
eng::Template ChangeBulbTemplate();  // the cleaning chores: cleaning_templates.h
eng::Template RewardPopupTemplate();

// The view of the shared chores camera and light as a preset in effect for `task`: the chores bring
// cameras and lights of their own, so applying it (a restart does) leaves the shared pair as the
// scene set them up.
CamProperties SharedViewPreset(CHORES_TASK task);

}  // namespace ChoresScene
