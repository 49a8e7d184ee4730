/*
 * Turns a held pointer into paint on the car's vertex colours and the painted share into progress.
 * StartGame takes the mesh, copies its colours into vColors and works out the target count; it has
 * to run before a frame can paint. While the pointer is down over a collider, Update moves the
 * footprint renderer and the brush toward the hit, then paints, then counts. PaintVerts refreshes
 * vColors and CheckProgress reads only that list, so painting comes first.
 */
#include "chores/carwash/car_wash_system.h"

#include <algorithm>

#include "chores/dirt/add_color.h"
#include "chores/dirt/dirt_mask.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/render/material.h"
#include "platform/render/math_util.h"
#include "platform/time/random.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"

void CarWashSystem::Awake() {
  // The authored place of the footprint, to which Update eases it back while nothing is pressed.
  if (detect) defPos = detect->GetTransform()->GetPosition();
}

void CarWashSystem::StartGame() {
  GetGameObject()->SetActive(true);
  if (myCarRotationScript) myCarRotationScript->SetEnabled(true);
  if (myCam) myCam->fieldOfView = DefaultCamFOV;
  if (view) view->SetActive(true);
  TakeCamMoves(view.Get());
  if (car) carMesh = DirtMask::Take(*car, GetName());
  vColors = carMesh ? carMesh->GetColors() : std::vector<glm::vec4>{};
  // With 10000 vertices the target is 10000 - 2050 = 7950. Without a mesh the count is 0 and
  // TargetCount falls back to 1, so the later division has a usable target.
  vertCount = DirtMask::TargetCount(carMesh ? carMesh->VertexCount() : 0, kMargin, GetName());
  if (!dirty.empty() && car) {
    const int a = eng::Random::Range(0, static_cast<int>(dirty.size()));
    // A shorter clean list is an authoring slip: keep to its last entry rather than read past it.
    if (clean.size() < dirty.size()) eng::Log::Warning("{0}: fewer clean looks than dirty ones", GetName());
    if (auto* r = car->GetGameObject()->GetComponent<eng::Renderer>()) {
      auto m = r->GetMaterial();
      m->SetTexture("_TexA", dirty[static_cast<std::size_t>(a)]);
      // With a = 3 and two clean names, min(3, 1) picks clean[1]. The empty check must come first,
      // because size() - 1 on an empty list wraps to a huge unsigned number.
      if (!clean.empty())
        m->SetTexture("_TexB", clean[std::min(static_cast<std::size_t>(a), clean.size() - 1)]);
    }
  }
  InputActive = true;
}

void CarWashSystem::EndGame() {
  GetGameObject()->SetActive(false);
  if (car) {
    // Blackens the mesh only; vColors keeps its old values until the next StartGame reads the
    // colours again.
    if (auto* paint = car->GetGameObject()->GetComponent<addColor>()) paint->paintBlack();
  }
  if (view) view->SetActive(false);
  InputActive = false;
}

void CarWashSystem::SetEndCam() {
  if (myCam) {
    // The tween's callbacks hold their own reference and test it on each call, since the camera
    // may go away during the half second.
    eng::Ref<eng::Camera> c = myCam;
    eng::Tweens::To([c] { return c ? c->fieldOfView : 0.0f; },
                    [c](float v) {
                      if (c) c->fieldOfView = v;
                    },
                    FinalCamFOV, 0.5f)
        .SetTarget(myCam.Get());
  }
  if (myCarRotationScript) myCarRotationScript->SetEnabled(false);
  if (car) eng::Tweens::RotateWorld(car->GetTransform(), glm::vec3(0.0f, 180.0f, 0.0f), 0.5f);
}

void CarWashSystem::CleanAll() {
  if (!carMesh) return;
  DirtMask::Fill(*carMesh, 1.0f);
  // Reads the white back so that a later CheckProgress counts the finished state and not the last
  // painted one.
  vColors = carMesh->GetColors();
}

void CarWashSystem::PaintVerts() {
  if (!carMesh || !car || !detect) return;
  // A vertex goes 0, 30, 60, 90, 120, 150, 180, then 255, because 180 is above the cap of 170. The
  // haptic is judged on the new value, so the steps up to 180 (0.71) can buzz, while the step to
  // white does not.
  DirtMask::Paint(*carMesh, car->GetTransform()->GetLocalToWorldMatrix(), detect->GetBounds(),
                  DirtPaintRule::Gradual(30, 170, DirtPaintRule::Haptic::AfterChange), vColors);
  if (IsSoundOn && myAudioSuccess && !myAudioSuccess->IsPlaying()) myAudioSuccess->Play();
}

void CarWashSystem::CheckProgress() {
  SetProgress(DirtMask::Share(DirtMask::CountClean(vColors, DirtMask::kCleanLevel), vertCount));
}

void CarWashSystem::Update() {
  if (InputActive) {
    // The fraction of the remaining distance covered this frame: at 1/60 s and Smooth 12 it is
    // 0.2, so the motion slows as it nears the hit.
    const float t = eng::Time::DeltaTime() * Smooth;
    if (eng::Input::GetMouseButton(0)) {
      if (myFoam && !myFoam->IsPlaying()) myFoam->Play();
      if (myCam) {
        if (const auto hit = DirtMask::TouchRay(*myCam, true)) {
          if (detect) {
            eng::Transform* d = detect->GetTransform();
            // The footprint goes to the surface point itself and moves before PaintVerts, which
            // tests the vertices against its current bounds.
            d->SetPosition(eng::Lerp(d->GetPosition(), hit->point, t));
          }
          if (brush) {
            // The brush aims 0.1 units off the surface along the normal, while the footprint stays
            // on it.
            brush->SetPosition(eng::Lerp(brush->GetPosition(), hit->point + 0.1f * hit->normal, t));
            DirtMask::SetUp(*brush, hit->normal);
          }
          PaintVerts();
          CheckProgress();
        }
      }
    } else if (detect) {
      eng::Transform* d = detect->GetTransform();
      d->SetPosition(eng::Lerp(d->GetPosition(), defPos, t));
    }
  }
  if (eng::Input::GetMouseButtonUp(0)) {
    if (myFoam) myFoam->Stop();
    if (myAudioSuccess) myAudioSuccess->Stop();
  }
}
