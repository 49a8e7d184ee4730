/*
 * Runs the fridge game from one held pointer: each frame with a hit hides a touched spider, moves
 * the footprint and brush, pushes a loose object, then paints and counts. StartGame prepares the
 * mesh, its colour list and the target those last two steps use. PaintVerts leaves the painted
 * colours in vColors, and CheckProgress counts them in the same frame. A frame without a hit
 * changes neither the mask nor the progress.
 */
#include "chores/fridge/fridge_system.h"

#include "chores/dirt/add_color.h"
#include "chores/dirt/dirt_mask.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/math_util.h"
#include "platform/time/time.h"

void FridgeSystem::StartGame() {
  InputActive = true;
  if (mf) mesh = DirtMask::Take(*mf, GetName());
  vcount = DirtMask::TargetCount(mesh ? mesh->VertexCount() : 0, kMargin, GetName());
  vColors = mesh ? mesh->GetColors() : std::vector<glm::vec4>{};
  GetGameObject()->SetActive(true);
  if (view) view->SetActive(true);
}

void FridgeSystem::EndGame() {
  if (myAudioSuccess) myAudioSuccess->Stop();
  SetProgress(0.0f);
  if (mf) {
    // Returns the mask to fully dirty, so the next StartGame copies black colours.
    if (auto* paint = mf->GetGameObject()->GetComponent<addColor>()) paint->paintBlack();
  }
  GetGameObject()->SetActive(false);
  if (view) view->SetActive(false);
}

void FridgeSystem::CleanAll() {
  if (!mesh) return;
  DirtMask::Fill(*mesh, 1.0f);
  vColors = mesh->GetColors();
}

void FridgeSystem::PaintVerts() {
  if (!mesh || !mf || !detect) return;
  // The instant rule takes a vertex to 1 in a single pass, above the clean level of 0.9, so it
  // counts in the same frame.
  DirtMask::Paint(*mesh, mf->GetTransform()->GetLocalToWorldMatrix(), detect->GetBounds(),
                  DirtPaintRule::Instant(), vColors);
  if (IsSoundOn && myAudioSuccess && !myAudioSuccess->IsPlaying()) myAudioSuccess->Play();
}

void FridgeSystem::CheckProgress() {
  SetProgress(DirtMask::Share(DirtMask::CountClean(vColors, DirtMask::kCleanLevel), vcount));
}

void FridgeSystem::Update() {
  if (!InputActive) return;
  if (!eng::Input::GetMouseButton(0)) {
    // Runs on every frame without a press while input is active. The footprint and brush stay
    // where they were left.
    if (myAudioSuccess) myAudioSuccess->Stop();
    return;
  }
  if (!myCam) return;
  const auto hit = DirtMask::TouchRay(*myCam, true);
  if (!hit) return;
  eng::GameObject* touched = hit->gameObject;
  // rfind limited to position 0 is a prefix test: "Spider" matches, "BigSpid" does not. The rest
  // of the frame still works with the same hit.
  if (touched->GetName().rfind("Spid", 0) == 0) touched->SetActive(false);
  const float t = eng::Time::DeltaTime() * Smooth;
  if (detect) {
    eng::Transform* d = detect->GetTransform();
    d->SetPosition(eng::Lerp(d->GetPosition(), hit->point, t));
  }
  if (brush) {
    brush->SetPosition(eng::Lerp(brush->GetPosition(), hit->point, t));
    DirtMask::SetUp(*brush, hit->normal);
  }
  if (touched->CompareTag("Intractable")) {
    // The collider's own body, or the one it hangs from.
    if (eng::Rigidbody* body = hit->collider->GetAttachedRigidbody()) {
      // Read after the move above, so the footprint usually still trails the hit: from 1 unit away
      // with t = 0.2 it is 0.8 behind. The push therefore follows the direction of the rub.
      const glm::vec3 from = detect ? detect->GetTransform()->GetPosition() : hit->point;
      const glm::vec3 away = hit->point - from;
      const float len = glm::length(away);
      // Dividing by the length keeps the force at kPushForce whatever the gap. When footprint and
      // hit coincide there is no direction to normalise, so the push goes into the surface.
      const glm::vec3 dir = len > 1e-6f ? away / len : -hit->normal;
      body->AddForce(dir * kPushForce, eng::ForceMode::Force);
      body->GetTransform()->SetParent(GetTransform(), true);
    }
  }
  PaintVerts();
  CheckProgress();
}
