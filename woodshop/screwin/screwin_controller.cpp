/*
 * Runs a screw-in step as a chain of tweens driven by the screwdriver's completion event. Init
 * builds the rig, the screwdriver and the piece, and initialises the driver once its references
 * are in place. Each event then reaches SetCurrentDrill, which sets up the next drill point or,
 * after the last one, starts the finish: camera flight, extra part, OnCompleteFurniture. The
 * camera target and the staged parts are both chosen by currentDrill, so it has to change before
 * either is asked for.
 */
#include "woodshop/screwin/screwin_controller.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/tween/tweens.h"
#include "woodshop/activity/base_game_manager.h"
#include "woodshop/activity/rotate_by_drag.h"
#include "woodshop/activity/rotate_me.h"
#include "woodshop/screwin/movement_test.h"
#include "woodshop/sound/sound_controller.h"

void ScrewinController::OnEnable() {
  // Static: a controller left subscribed after it is gone would be called freed.
  ScrewDriverN::OnCompleteScrewEvent -= eng::Delegate<>(this, &ScrewinController::OnCompleteScrew);
  // Removing first leaves one subscription however often this is enabled; with two, one finished
  // screw would advance the drill index twice.
  ScrewDriverN::OnCompleteScrewEvent += eng::Delegate<>(this, &ScrewinController::OnCompleteScrew);
}

void ScrewinController::OnDisable() {
  ScrewDriverN::OnCompleteScrewEvent -= eng::Delegate<>(this, &ScrewinController::OnCompleteScrew);
}

FurnitureItem* ScrewinController::Furniture() const {
  eng::GameObject* m = woodenModel.Get();
  return m ? m->GetComponent<FurnitureItem>() : nullptr;
}

void ScrewinController::Init() {
  BaseGameManager* run = baseGameManager;
  eng::Transform* root = run->rootObject ? run->rootObject->GetTransform() : GetTransform();
  rootGOName = root;
  run->OnOffMainCamera(false);

  if (eng::GameObject* rig = cameraTemplate ? eng::Instantiate(cameraTemplate, root) : nullptr) {
    rig->SetActive(true);
    screwinCamera = rig;
  }
  screwDriver = screwDriverModelTemplate ? eng::Instantiate(screwDriverModelTemplate, root) : nullptr;
  ScrewDriverN* driver =
      screwDriverTemplate ? eng::InstantiateAs<ScrewDriverN>(screwDriverTemplate, root) : nullptr;
  _screwDriver = driver;
  if (driver) {
    driver->screwDriver = screwDriver;
    if (eng::GameObject* model = screwDriver.Get()) driver->drill = model->GetTransform()->Find(kDrillPath);
    if (eng::GameObject* rig = screwinCamera.Get())
      driver->camera = rig->GetComponentInChildren<eng::Camera>(true);
  }
  // Static, so it still holds the value an earlier step left; it must be zero before the first
  // camera target and parts are chosen.
  currentDrill = 0;

  const eng::Template* model = run->WoodenModelTemplate();
  eng::GameObject* piece = model ? eng::Instantiate(*model, root) : nullptr;
  woodenModel = piece;
  if (piece) piece->BroadcastMessage(FurnitureItem::kSetupMessage);
  if (FurnitureItem* item = Furniture()) {
    drillPointsParent = item->drillPoints;
    woodenPartParent = item->woodenParents;
  } else {
    eng::Log::Error("The screw-in model {0} has no FurnitureItem", run->activitie.woodenModel);
  }
  if (driver) {
    // The driver is initialised after drillPointsParent is set, because it reads DrillCount(),
    // which gives 0 without it.
    driver->screwinController = this;
    driver->baseGameManager = run;
    driver->Init();
  }
  // Children 0 and 1 slide in at the start, so the staged parts begin at child 2.
  currentPart = 2;
  SetCameraNextPosition();
  MoveCameraToNext(nullptr);
  MoveWoodenPart();
}

void ScrewinController::OnCompleteScrew() { SetCurrentDrill(); }

void ScrewinController::SetCameraNextPosition() {
  eng::GameObject* points = drillPointsParent.Get();
  if (!points || currentDrill < 0 || currentDrill >= DrillCount()) return;
  DrillPoint* dp =
      points->GetTransform()->GetChild(currentDrill)->GetGameObject()->GetComponent<DrillPoint>();
  eng::Transform* view = dp ? dp->GetCameraTranform() : nullptr;
  // A drill point without its view keeps the camera where it is.
  if (!view) return;
  nextTarget = view->GetPosition();
  nextRotaTarget = view->GetEulerAngles();
}

// Flies the rig to the stored target and runs the continuation on arrival. Only the finishing
// flight passes one, and then the screwdriver model is hidden as well.
void ScrewinController::MoveCameraToNext(std::function<void()> continuation) {
  eng::GameObject* rig = screwinCamera.Get();
  isCameraMoving = true;
  if (continuation)
    if (eng::GameObject* model = screwDriver.Get()) model->SetActive(false);
  // Without a rig the continuation runs at once, so the finish still goes through.
  if (!rig) {
    isCameraMoving = false;
    if (continuation) continuation();
    return;
  }
  eng::Transform* t = rig->GetTransform();
  eng::Tweens::Kill(t);
  eng::Tweens::MoveLocal(t, nextTarget, kFlightSeconds).SetEase(eng::Ease::OutQuad);
  // Both tweens last kFlightSeconds, so the end of the rotation stands for the end of the flight.
  eng::Tweens::RotateLocal(t, nextRotaTarget, kFlightSeconds)
      .SetEase(eng::Ease::OutQuad)
      .OnComplete([this, continuation] {
        isCameraMoving = false;
        if (continuation) continuation();
      });
}

void ScrewinController::MoveWoodenPart() {
  eng::GameObject* parts = woodenPartParent.Get();
  if (!parts) return;
  eng::Transform* t = parts->GetTransform();
  if (currentDrill == 0)
    for (int i = 0; i < 2 && i < t->ChildCount(); ++i)
      eng::Tweens::MoveLocal(t->GetChild(i), glm::vec3(0.0f), WoodenPart::kSlideSeconds)
          .SetEase(eng::Ease::OutQuad);
  if (currentPart >= t->ChildCount()) return;
  eng::GameObject* part = t->GetChild(currentPart)->GetGameObject();
  WoodenPart* wp = part->GetComponent<WoodenPart>();
  // Waits until the screw count equals the part's drillCount: with 3, the calls at 0, 1 and 2
  // return here and the one at 3 shows it. An unmatched part stays current and holds back those
  // after it, so from child 2 on the drillCounts must rise strictly.
  if (!wp || wp->drillCount != currentDrill) return;
  part->GetTransform()->SetLocalPosition(wp->startPosition);
  part->SetActive(true);
  currentPart = std::min(currentPart + 1, t->ChildCount());
}

// With 3 drill points the first two screws move on to indices 1 and 2, and the third, making the
// index 3, falls through to the finish.
void ScrewinController::SetCurrentDrill() {
  ++currentDrill;
  if (currentDrill < DrillCount()) {
    SetCameraNextPosition();
    MoveWoodenPart();
    eng::Tweens::DelayedCall(this, kPauseSeconds, [this] { MoveCameraToNext(nullptr); });
    return;
  }
  if (ScrewDriverN* driver = _screwDriver.Get()) driver->isFurnitureDone = true;
  if (eng::GameObject* piece = woodenModel.Get()) {
    if (MovementTest* test = piece->GetComponent<MovementTest>()) test->StopMoving();  // clears canMove
    // The extra part lands at world zero, so the piece has to stand there too, wherever a shuttle
    // left it.
    piece->GetTransform()->SetPosition(glm::vec3(0.0f));
  }
  currentDrill = 0;
  float fov = 60.0f;
  // Without a FurnitureItem the rig keeps the last drill view's position and turns to the
  // finishing rotation with a field of view of 60.
  if (FurnitureItem* item = Furniture()) nextTarget = item->GetCameraPosition(fov);
  nextRotaTarget = kFinishRotation;
  if (eng::GameObject* rig = screwinCamera.Get())
    if (eng::Camera* cam = rig->GetComponentInChildren<eng::Camera>(true)) {
      // The callbacks run on later frames and check the reference each time, as the camera may be
      // gone by then. The tween is targeted at the camera, not the rig's transform, so the Kill in
      // MoveCameraToNext leaves it running.
      eng::Ref<eng::Camera> camRef = cam;
      eng::Tweens::To([camRef] { return camRef ? camRef->fieldOfView : 60.0f; },
                      [camRef](float v) {
                        if (camRef) camRef->fieldOfView = v;
                      },
                      fov, kFovSeconds)
          .SetEase(eng::Ease::Linear)
          .SetTarget(cam);
    }
  MoveCameraToNext([this] {
    FurnitureItem* item = Furniture();
    eng::GameObject* extra = item ? item->extraPart.Get() : nullptr;
    if (!extra) {
      OnCompleteFurniture();
      return;
    }
    extra->GetTransform()->SetLocalPosition(kExtraPartStart);
    extra->SetActive(true);
    eng::Tweens::MoveWorld(extra->GetTransform(), glm::vec3(0.0f), kExtraPartSeconds)
        .SetEase(eng::Ease::OutQuad)
        .OnComplete([this] { OnCompleteFurniture(); });
  });
}

void ScrewinController::OnCompleteFurniture() {
  if (eng::GameObject* piece = woodenModel.Get()) {
    RotateMe* spin = piece->GetComponent<RotateMe>();
    if (!spin) spin = piece->AddComponent<RotateMe>();
    spin->SpeedY = 5.0f;
    if (!piece->GetComponent<RotateByDrag>()) piece->AddComponent<RotateByDrag>();
  }
  // After a game over during the flight or the drop the piece still spins, but no completion is
  // reported.
  if (baseGameManager && !baseGameManager->isGameOver) baseGameManager->OnActivityComplete();
}

void ScrewinController::FallWoodenPartOnGameOver() {
  SoundController::PlaySound(SoundController::FurnitureDrop);
  if (eng::GameObject* parts = woodenPartParent.Get()) {
    eng::Transform* t = parts->GetTransform();
    for (int i = 0; i < t->ChildCount(); ++i) {
      eng::GameObject* part = t->GetChild(i)->GetGameObject();
      part->AddComponent<eng::BoxCollider>();
      part->AddComponent<eng::Rigidbody>();
    }
  }
  // Taken out from under whatever holds it, so hiding the drill points next cannot hide the
  // screwdriver too.
  if (eng::GameObject* model = screwDriver.Get())
    if (eng::Transform* root = rootGOName.Get()) model->GetTransform()->SetParent(root, true);
  if (eng::GameObject* points = drillPointsParent.Get()) points->SetActive(false);
}
