/*
 * Lets the player drag an iron over a randomly picked cloth and reports the share of clean
 * vertices as progress. OnEnable spawns the cloth and takes its mesh for painting; while the
 * pointer is held, Iron moves and turns the iron, paints the vertex colours in vCols and recounts
 * them. OnDisable removes the cloth and puts the iron back for the next round.
 */
#include "chores/ironing/ironing_system.h"

#include "chores/dirt/dirt_mask.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/render/math_util.h"
#include "platform/scene/destroy.h"
#include "platform/time/random.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"

glm::vec2 IroningSystem::FixScreenPos(const glm::vec2& temp) {
  // Moves the origin to the middle of the screen: on a 1080 x 1920 screen the point (540, 960)
  // becomes (0, 0).
  return temp - 0.5f * glm::vec2(eng::Screen::Size());
}

glm::vec2 IroningSystem::FixScreenPos(const glm::vec3& temp) { return FixScreenPos(glm::vec2(temp)); }

int IroningSystem::GetGameIndex() const { return eng::Random::Range(0, static_cast<int>(Allcloths.size())); }

void IroningSystem::OnEnable() {
  shinesNew = shines;
  // Has to come before the mesh is taken below, because Initialize is what spawns the cloth.
  Initialize();
  drag = false;
  clothMesh = cloth ? DirtMask::Take(*cloth, GetName()) : nullptr;
  eng::Ref<IroningSystem> self(this);
  eng::Tweens::DelayedCall(this, 0.01f, [self] {
    IroningSystem* game = self.Get();
    if (!game) return;
    if (game->clothMesh) game->vCols = game->clothMesh->GetColors();
    if (game->view) game->view->SetActive(true);
  });
}

void IroningSystem::OnDisable() {
  if (spawned_) eng::Destroy(spawned_.Get());
  if (quad) quad->SetPosition(initQuadPos);
}

void IroningSystem::Initialize() {
  if (tr_IronParent) tr_IronParent->SetLocalEulerAngles(glm::vec3(0.0f));
  InputActive = true;
  if (!Allcloths.empty()) {
    eng::GameObject* c = eng::Instantiate(Allcloths[static_cast<std::size_t>(GetGameIndex())],
                                          levelP ? levelP.Get() : GetTransform());
    spawned_ = c;
    cloth = c ? c->GetComponent<eng::MeshFilter>() : nullptr;
  }
  vertCount = cloth && cloth->GetSharedMesh() ? cloth->GetSharedMesh()->VertexCount() : 0;
  if (boundry) {
    // The limits are read once here, so moving the boundary later does not change where the iron
    // may go.
    const eng::Bounds b = boundry->GetBounds();
    min = b.GetMin();
    max = b.GetMax();
  }
  eng::Log::Info("Cam Move");
  if (view) view->SetActive(true);
  TakeCamMoves(view.Get());
  if (quad) initQuadPos = quad->GetPosition();
  EnableCamMoves();
}

void IroningSystem::EndGame() {
  if (myAudioSuccess) myAudioSuccess->Stop();
  InputActive = false;
  if (view) view->SetActive(false);
  if (steam) steam->Stop();
  // Deactivating the object triggers OnDisable, which destroys the cloth, so it comes last.
  GetGameObject()->SetActive(false);
}

void IroningSystem::paintMeshVerts() {
  if (!clothMesh || !cloth || !spr) return;
  DirtMask::Paint(*clothMesh, cloth->GetTransform()->GetLocalToWorldMatrix(), spr->GetBounds(),
                  DirtPaintRule::Instant(), vCols);
}

void IroningSystem::CheckPercent() {
  SetProgress(DirtMask::Share(DirtMask::CountClean(vCols, DirtMask::kCleanLevel), vertCount));
}

void IroningSystem::Iron() {
  const glm::vec3 pointer = eng::Input::MousePosition();
  if (eng::Input::GetMouseButtonDown(0)) {
    drag = true;
    PrevPosition = FixScreenPos(pointer);
    if (quad && cam) {
      // Remembers how far the iron is from the pointer, so that grabbing it off-centre does not
      // make it jump. The z part is dropped because the depth comes from kIronDepth.
      offset = quad->GetPosition() - cam->ScreenToWorldPoint(glm::vec3(pointer.x, pointer.y, 0.0f));
      offset.z = 0.0f;
    }
    if (steam && !steam->IsPlaying()) steam->Play();
    if (myAudioSuccess && !myAudioSuccess->IsPlaying() && IsSoundOn) myAudioSuccess->Play();
  }
  if (drag) {
    const float dt = eng::Time::DeltaTime();
    const glm::vec2 d = FixScreenPos(pointer) - PrevPosition;
    // Compares squared lengths, so the iron turns only when the pointer is more than one pixel
    // from where the press began; a shorter drag has no dependable direction.
    if (tr_IronParent && d.x * d.x + d.y * d.y > 1.0f) {
      const float z =
          eng::LerpAngle(tr_IronParent->GetLocalEulerAngles().z, eng::Atan2Deg(d.y, d.x) - 90.0f, 3.0f * dt);
      tr_IronParent->SetLocalEulerAngles({0.0f, 0.0f, z});
    }
    if (quad && cam) {
      const glm::vec3 w = cam->ScreenToWorldPoint(glm::vec3(pointer.x, pointer.y, 0.0f));
      glm::vec3 target = glm::vec3(w.x, w.y, kIronDepth) + offset;
      // Clamped after the offset is added, so it is the iron itself that stays inside the
      // boundary, not the pointer.
      target.x = eng::Clamp(target.x, min.x, max.x);
      target.y = eng::Clamp(target.y, min.y, max.y);
      if (steam && !steam->IsPlaying()) steam->Play();
      quad->SetPosition(eng::MoveTowards(quad->GetPosition(), target, kSpeed * dt));
    }
    // Painting comes before counting so that progress includes this frame's strokes.
    paintMeshVerts();
    CheckPercent();
  } else {
    if (steam) steam->Stop();
    if (myAudioSuccess) myAudioSuccess->Stop();
  }
  // Checked last, so the frame of the release still moves and paints. The sound stops on the next
  // call, through the branch above.
  if (eng::Input::GetMouseButtonUp(0)) {
    drag = false;
    if (steam) steam->Stop();
  }
}
