/*
 * Connects a chore game to the shared services around it: progress goes to the live host, camera
 * and light settings to the scene's CameraSetter, haptics to the host hooks. Start offers the hand
 * loop tutorial according to a stored flag. TakeCamMoves gathers the start views and
 * EnableCamMoves switches them on, so the gathering has to come first.
 */
#include "chores/host/chore_abstract_class.h"

#include "chores/host/chores_game_handler.h"
#include "chores/host/chores_host_hooks.h"
#include "chores/host/hand_loop_tutorial_control.h"
#include "chores/presets/camera_setter.h"
#include "core/data/data_manager.h"
#include "platform/log/log.h"
#include "platform/scene/transform.h"

void ChoreAbstractClass::SetProgress(float progress) {
  // Only stores the latest value on the host; a lower one replaces a higher one.
  if (ChoresGameHandler* host = ChoresGameHandler::Live()) host->tempProgress = progress;
}

bool ChoreAbstractClass::IsTutorialComplete() const { return DataManager::GetInt(TutorialKey(), 0) != 0; }

void ChoreAbstractClass::LoadAndSetCam() {
  CameraSetter* setter = CameraSetter::Instance.Get();
  if (!setter || !setter->targetCam || !setter->dirLight) {
    eng::Log::Warning("{0}: no chores camera to apply its preset to", GetName());
    return;
  }
  eng::Camera& cam = *setter->targetCam;
  eng::Light& light = *setter->dirLight;
  const CamProperties& p = MyCamAndLightProperties;
  // A preset that is not in effect switches the shared camera and light off, yet still leaves its
  // background colour on the camera.
  if (!p.IsInEffect) {
    cam.backgroundColor = p.CameraColor.ToVec4();
    cam.SetEnabled(false);
    light.SetEnabled(false);
    return;
  }
  cam.SetEnabled(true);
  light.SetEnabled(true);
  ApplyCamProperties(p, cam, light);
  // Set after the preset is applied, so CameraColor has the last word on the background.
  cam.backgroundColor = p.CameraColor.ToVec4();
}

void ChoreAbstractClass::TakeCamMoves(const eng::GameObject* view) {
  // Cleared first, so a game that starts again does not list the same views twice, and a null view
  // leaves the list empty.
  camMoves.clear();
  if (!view) return;
  for (camEffect* effect : view->GetComponentsInChildren<camEffect>(true)) camMoves.emplace_back(effect);
}

void ChoreAbstractClass::EnableCamMoves() {
  for (const eng::Ref<camEffect>& effect : camMoves)
    if (effect) effect->SetEnabled(true);
}

// The hook takes the strength as a number: 0 light, 1 medium, 2 heavy.
void ChoreAbstractClass::PlayHapticMedium() { ChoresHostHooks::PlayHaptic(1); }
void ChoreAbstractClass::PlayHapticLight() { ChoresHostHooks::PlayHaptic(0); }
void ChoreAbstractClass::PlayHapticHeavy() { ChoresHostHooks::PlayHaptic(2); }

void ChoreAbstractClass::Start() {
  // The loop needs both the authored switch and a flag that still reads 0.
  if (!IsDefaultLoopTutorialActive || IsTutorialComplete()) return;
  if (HandLoopTutorialControl* loop = HandLoopTutorialControl::Instance.Get()) {
    loop->InitiateHandLoop([this] { FinishTutorial(); });
  } else {
    eng::Log::Warning("{0}: no hand loop in the scene for its tutorial", GetName());
  }
}
