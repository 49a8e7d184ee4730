/*
 * Aims scene objects with the help of cameras: a wind transform is moved once by way of two
 * cameras' screen space, an object is turned towards a camera found by name, and a component picks
 * up the camera beside it.
 */
#include "ui/effects/placement_aids.h"

#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/scene/game_object.h"

// ---------------------------------------------------------------- WindZoneTargetSetUp

void WindZoneTargetSetUp::Start() { StartCoroutine(PlaceWind()); }

eng::Routine WindZoneTargetSetUp::PlaceWind() {
  co_await eng::WaitForSeconds(1.0f);
  // Tested after the wait, since a reference may have emptied during that second.
  if (!target || !targetCamera || !particleCamera || !wind) {
    eng::Log::Warning(
        "WindZoneTargetSetUp on {0}: target, cameras or wind not set; the wind stays where it is", GetName());
    co_return;
  }
  // The screen point carries its depth in z, which the second camera needs to turn it back into a
  // world point.
  const glm::vec3 onScreen = targetCamera->WorldToScreenPoint(target->GetPosition());
  wind->SetPosition(particleCamera->ScreenToWorldPoint(onScreen));
}

// ---------------------------------------------------------------- LookAtCamera

void LookAtCamera::SetView() {
  eng::GameObject* camera = eng::GameObject::Find("3DCamera");
  if (!camera) {
    eng::Log::Warning("LookAtCamera on {0}: no object named 3DCamera to look at", GetName());
    return;
  }
  mainCam = camera->GetTransform();
  GetTransform()->LookAt(mainCam->GetPosition());
}

// ---------------------------------------------------------------- PostEffect

void PostEffect::Start() { AttachedCamera = GetComponent<eng::Camera>(); }
