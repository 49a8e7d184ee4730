/*
 * Runs the vacuuming of a randomly chosen sofa. Enabling the object spawns the sofa and counts its
 * hairs at once, while the paintable mask follows 0.2 s later. Update turns the sofa every frame
 * and, during a held touch, moves the cleaner to the hit point, removes a hair found there, paints
 * the mask and reports progress. CheckProgress reports nothing until the mask exists, but hairs
 * picked up before then are already in HairCountDone and show in the first report.
 */
#include "chores/sofa/sofa_clean_system.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "chores/dirt/dirt_mask.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/render/math_util.h"
#include "platform/scene/destroy.h"
#include "platform/time/random.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // The lambda takes an unsigned char because std::tolower is undefined for negative values, which
  // a plain char can hold.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// An inactive object ends the walk for its whole branch, so active children under a hidden parent
// are not visited.
template <class F>
void ForEachActive(const eng::GameObject& o, F&& f) {
  if (!o.ActiveInHierarchy()) return;
  f(o);
  for (const auto& child : o.Children()) ForEachActive(*child, f);
}

}  // namespace

// With a share of 0.8 and 2 of 4 hairs, this gives 0.6 + 0.125 = 0.725. The early return for a
// sofa without hairs also avoids a division by zero.
float SofaCleanSystem::Progress(float cleanedShare, int hairsDone, int hairsMax) {
  float p = std::clamp(cleanedShare, 0.0f, 1.0f);
  if (p > 0.99f) p = 1.0f;
  if (hairsMax <= 0) return p;
  return 0.75f * p + 0.25f * static_cast<float>(hairsDone) / static_cast<float>(hairsMax);
}

// The second test is needed because "chair" itself contains "hair". It also rules out a name
// holding both, such as "ChairHair".
bool SofaCleanSystem::IsCountedHair(std::string_view name) {
  const std::string l = Lower(name);
  return l.find("hair") != std::string::npos && l.find("chair") == std::string::npos;
}

// Searching backwards from position 0 can match only at the start, so this is a prefix test:
// "Hair1" passes, "hair1" does not.
bool SofaCleanSystem::IsPickableHair(std::string_view name) { return name.rfind("Hai", 0) == 0; }

int SofaCleanSystem::CountHairs(const eng::GameObject& sofa) {
  int n = 0;
  ForEachActive(sofa, [&n](const eng::GameObject& o) { n += IsCountedHair(o.GetName()) ? 1 : 0; });
  return n;
}

std::vector<std::string> SofaCleanSystem::UnpickableHairs(const eng::GameObject& sofa) {
  std::vector<std::string> out;
  ForEachActive(sofa, [&out](const eng::GameObject& o) {
    if (IsCountedHair(o.GetName()) && !IsPickableHair(o.GetName())) out.push_back(o.GetName());
  });
  return out;
}

int SofaCleanSystem::GetGameIndex() const { return eng::Random::Range(0, static_cast<int>(sofas.size())); }

void SofaCleanSystem::OnEnable() {
  Initialize();
  // The mask is taken a moment later; until then a touch paints nothing.
  eng::Ref<SofaCleanSystem> self(this);
  // The callback holds a Ref instead of a bare pointer, so a game destroyed during the delay is
  // noticed and skipped.
  eng::Tweens::DelayedCall(this, 0.2f, [self] {
    SofaCleanSystem* game = self.Get();
    if (!game || !game->SofaMeshF) return;
    game->sMesh = DirtMask::Take(*game->SofaMeshF, game->GetName());
    if (!game->sMesh) return;
    game->vertCount = game->sMesh->VertexCount();
    game->vertCols = game->sMesh->GetColors();
  });
}

void SofaCleanSystem::OnDisable() {
  if (spawned_) eng::Destroy(spawned_.Get());
  if (view) view->SetActive(false);
}

void SofaCleanSystem::Initialize() {
  InputActive = true;
  if (shines) shines->Stop();
  if (!sofas.empty()) {
    eng::Transform* parent = sofaP ? sofaP.Get() : GetTransform();
    eng::GameObject* s = eng::Instantiate(sofas[static_cast<std::size_t>(GetGameIndex())], parent);
    if (s) {
      s->GetTransform()->SetLocalPosition({0.0f, -0.4f, 0.0f});
      spawned_ = s;
      SofaMeshF = s->GetComponent<eng::MeshFilter>();
    }
  }
  if (view) view->SetActive(true);
  TakeCamMoves(view.Get());
  HairCountDone = 0;
  // Counted after the view is switched on, because ForEachActive skips whatever is inactive in the
  // hierarchy; a sofa below a hidden view would count 0 hairs.
  HairCountMax = spawned_ ? CountHairs(*spawned_) : 0;
  if (spawned_) {
    for (const std::string& name : UnpickableHairs(*spawned_))
      eng::Log::Error("{0}: \"{1}\" counts as a hair but cannot be picked up", GetName(), name);
  }
}

void SofaCleanSystem::EndGame() {
  InputActive = false;
  if (view) view->SetActive(false);
  GetGameObject()->SetActive(false);
}

void SofaCleanSystem::PaintVerts() {
  if (!sMesh || !SofaMeshF || !detector) return;
  DirtMask::Paint(*sMesh, SofaMeshF->GetTransform()->GetLocalToWorldMatrix(), detector->GetBounds(),
                  DirtPaintRule::Gradual(30, 170, DirtPaintRule::Haptic::AfterChange), vertCols);
}

void SofaCleanSystem::CheckProgress() {
  if (!sMesh) return;
  const float p = DirtMask::Share(DirtMask::CountClean(vertCols, DirtMask::kCleanLevel), vertCount);
  SetProgress(Progress(p, HairCountDone, HairCountMax));
}

// Only the depth returns to its default; x and y stay where the finger left the cleaner, while the
// rotation goes back in full.
void SofaCleanSystem::ResetCleaner() {
  if (!Cleaner) return;
  const glm::vec3 p = Cleaner->GetPosition();
  eng::Tweens::MoveWorld(Cleaner.Get(), {p.x, p.y, defpos.z}, 0.5f);
  eng::Tweens::RotateWorld(Cleaner.Get(), defRot, 0.3f);
}

void SofaCleanSystem::Update() {
  const float dt = eng::Time::DeltaTime();
  rotation = glm::vec3(0.0f, rotSpeed * dt, 0.0f);
  if (sofaP) sofaP->Rotate(rotation);
  if (!InputActive) {
    if (myAudioSuccess) myAudioSuccess->Stop();
    return;
  }
  // The frame of the press only starts the sound. Painting begins on the next frame, when the
  // button counts as held and not as just pressed.
  if (eng::Input::GetMouseButtonDown(0)) {
    if (myAudioSuccess && !myAudioSuccess->IsPlaying() && IsSoundOn) myAudioSuccess->Play();
  } else if (eng::Input::GetMouseButtonUp(0)) {
    if (myAudioSuccess) myAudioSuccess->Stop();
    ResetCleaner();
  } else if (eng::Input::GetMouseButton(0)) {
    // A return move started by ResetCleaner may still be running and would pull against the
    // position set below.
    if (Cleaner) eng::Tweens::Kill(Cleaner.Get());
    if (!cam) return;
    const auto hit = DirtMask::TouchRay(*cam, false);
    if (!hit) return;
    if (Cleaner) Cleaner->SetPosition(hit->point + glm::vec3(0.0f, 0.35f, 0.0f));
    eng::GameObject* touched = hit->gameObject;
    if (IsPickableHair(touched->GetName())) {
      // Hiding the hair takes it out of the way of later touches, so a finger resting on the spot
      // does not count it again.
      touched->SetActive(false);
      ++HairCountDone;
    }
    // Floor and wall hits still move the cleaner but leave its tilt alone.
    if (Cleaner && !touched->CompareTag("sofafloor") && !touched->CompareTag("wall"))
      DirtMask::SetRight(*Cleaner, eng::Lerp(Cleaner->Right(), -hit->normal, 10.0f * dt));
    PaintVerts();
    CheckProgress();
  }
}
