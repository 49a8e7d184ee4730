/*
 * Lets a dragged brush clean the vertex colours of a carpet and reports the cleaned share.
 * OnEnable sets up the carpet and its mesh, and 0.1 s later reads the colours into vCols and shows
 * the view. After that, each drag frame moves the brush, paints under it and counts vCols for the
 * progress.
 */
#include "chores/carpet/carpet_system.h"

#include "chores/dirt/dirt_mask.h"
#include "platform/input/input.h"
#include "platform/render/math_util.h"
#include "platform/scene/destroy.h"
#include "platform/time/random.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"

// 0.9995 is reported as 1, while 0.998 stays 0.998, so a few missed vertices do not hold up the
// end.
float CarpetSystem::Reported(float share) { return share > kCleanLevel ? 1.0f : share; }

// Picks afresh on each call, so Initialize asks once, after checking that the list is not empty.
int CarpetSystem::GetGameIndex() const { return eng::Random::Range(0, static_cast<int>(AllCarpets.size())); }

void CarpetSystem::OnEnable() {
  if (spr) initBrushPos = spr->GetTransform()->GetPosition();
  Initialize();
  drag = false;
  // Must follow Initialize, which may replace carpet with the newly spawned one.
  carpetMesh = carpet ? DirtMask::Take(*carpet, GetName()) : nullptr;
  eng::Ref<CarpetSystem> self(this);
  eng::Tweens::DelayedCall(this, 0.1f, [self] {
    CarpetSystem* game = self.Get();
    if (!game) return;
    if (game->carpetMesh) game->vCols = game->carpetMesh->GetColors();
    if (game->view) game->view->SetActive(true);
    game->TakeCamMoves(game->view.Get());
  });
}

void CarpetSystem::OnDisable() {
  // Only the spawned copy is destroyed; a carpet assigned from outside stays. The next OnEnable
  // spawns a new one.
  if (spawned_) eng::Destroy(spawned_.Get());
  if (spr) spr->GetTransform()->SetPosition(initBrushPos);
  drag = false;
}

void CarpetSystem::Initialize() {
  if (!AllCarpets.empty()) {
    eng::GameObject* c = eng::Instantiate(AllCarpets[static_cast<std::size_t>(GetGameIndex())],
                                          levelP ? levelP.Get() : GetTransform());
    spawned_ = c;
    carpet = c ? c->GetComponent<eng::MeshFilter>() : nullptr;
  }
  InputActive = true;
  vertCount = carpet && carpet->GetSharedMesh() ? carpet->GetSharedMesh()->VertexCount() : 0;
  if (carpet) {
    // Taken once, at the start; the drag keeps the brush within these bounds, so the carpet must
    // stay where it is.
    if (auto* r = carpet->GetGameObject()->GetComponent<eng::Renderer>()) boundry = r->GetBounds();
  }
  if (spr) quad = spr->GetTransform();
  // Empty at the first start: the list is taken once the view is shown.
  EnableCamMoves();
}

void CarpetSystem::EndGame() {
  if (myAudioSuccess) myAudioSuccess->Stop();
  InputActive = false;
  if (view) view->SetActive(false);
  GetGameObject()->SetActive(false);
}

void CarpetSystem::CleanAll() {
  if (!carpetMesh) return;
  DirtMask::Fill(*carpetMesh, 1.0f);
  // CheckPercent counts vCols and not the mesh, so the copy has to be read again after the fill.
  vCols = carpetMesh->GetColors();
}

void CarpetSystem::paintMeshVerts() {
  if (!carpetMesh || !carpet || !spr) return;
  DirtMask::Paint(*carpetMesh, carpet->GetTransform()->GetLocalToWorldMatrix(), spr->GetBounds(),
                  DirtPaintRule::Instant(), vCols);
}

void CarpetSystem::CheckPercent() {
  SetProgress(Reported(DirtMask::Share(DirtMask::CountClean(vCols, kCleanLevel), vertCount)));
}

void CarpetSystem::CleanCarpet() {
  const glm::vec3 pointer = eng::Input::MousePosition();
  if (eng::Input::GetMouseButtonDown(0)) {
    drag = true;
    if (quad && cam) {
      // With the brush at x 2 and the press at 1.5, the offset is 0.5; a finger moved to 3 then
      // aims the brush at 3.5. Clearing y keeps the target at kBrushHeight.
      Offset = quad->GetPosition() - cam->ScreenToWorldPoint(glm::vec3(pointer.x, pointer.y, 0.0f));
      Offset.y = 0.0f;
    }
    if (myAudioSuccess && !myAudioSuccess->IsPlaying() && IsSoundOn) myAudioSuccess->Play();
  }
  if (drag) {
    if (quad && cam) {
      const glm::vec3 w = cam->ScreenToWorldPoint(glm::vec3(pointer.x, pointer.y, 0.0f));
      glm::vec3 target = glm::vec3(w.x, kBrushHeight, w.z) + Offset;
      const glm::vec3 lo = boundry.GetMin(), hi = boundry.GetMax();
      target.x = eng::Clamp(target.x, lo.x, hi.x);
      target.z = eng::Clamp(target.z, lo.z, hi.z);
      // Limits the step to 0.07 units in a frame of 0.02 s, so the brush trails a fast finger.
      quad->SetPosition(eng::MoveTowards(quad->GetPosition(), target, kSpeed * eng::Time::DeltaTime()));
    }
    // Painting follows the move and uses the brush's real place, not the finger's; the count comes
    // last so that it includes this frame's paint.
    paintMeshVerts();
    CheckPercent();
  }
  if (eng::Input::GetMouseButtonUp(0)) {
    drag = false;
    if (myAudioSuccess) myAudioSuccess->Stop();
  }
}
