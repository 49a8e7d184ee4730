/*
 * Runs the scrubbing of a randomly chosen washroom. Initialize spawns it, takes its mask and sets
 * the colour array and vertex target that painting and counting work from. While input is on,
 * Update eases the brush towards the rest point, the pointer or the touched surface, and only a
 * surface hit goes on to paintMeshVerts and then CheckPercent.
 */
#include "chores/washroom/washroom_system.h"

#include "chores/dirt/dirt_mask.h"
#include "core/data/data_manager.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/render/math_util.h"
#include "platform/scene/destroy.h"
#include "platform/time/random.h"
#include "platform/time/time.h"

namespace {
constexpr const char* kFirstPlayedKey = "IsFirstGamePlayed_Washroom";
}

// A key that was never stored reads as 0, so this is false until the setter stores true.
bool WashroomSystem::IsFirstGamePlayed() { return DataManager::GetInt(kFirstPlayedKey, 0) != 0; }
void WashroomSystem::SetIsFirstGamePlayed(bool played) {
  DataManager::SetInt(kFirstPlayedKey, played ? 1 : 0);
}

void WashroomSystem::OnEnable() {
  Initialize();
  StartGame();
}

void WashroomSystem::OnDisable() {
  if (spawn) eng::Destroy(spawn.Get());
}

void WashroomSystem::Initialize() {
  // Returns before input is switched on or the view is shown, so an empty list starts no game.
  if (washroomTemplates.empty()) {
    eng::Log::Error("{0}: no washroom to clean", GetName());
    return;
  }
  templateIndex = eng::Random::Range(0, static_cast<int>(washroomTemplates.size()));
  spawn = eng::Instantiate(washroomTemplates[static_cast<std::size_t>(templateIndex)],
                           levelP ? levelP.Get() : GetTransform());
  MeshF = spawn ? spawn->GetComponent<eng::MeshFilter>() : nullptr;
  mMesh = MeshF ? DirtMask::Take(*MeshF, GetName()) : nullptr;
  vColors = mMesh ? mMesh->GetColors() : std::vector<glm::vec4>{};
  // The margin depends on the position in the list: the third washroom gets 340, the others 120.
  // Reordering washroomTemplates would hand the larger margin to a different model.
  vCount = DirtMask::TargetCount(mMesh ? mMesh->VertexCount() : 0, templateIndex == 2 ? 340 : 120, GetName());
  InputActive = true;
  if (view) view->SetActive(true);
  TakeCamMoves(view.Get());
}

void WashroomSystem::StartGame() { GetGameObject()->SetActive(true); }

void WashroomSystem::EndGame() {
  InputActive = false;
  if (view) view->SetActive(false);
  GetGameObject()->SetActive(false);
  StopSound();
}

// The colours are read back because CheckPercent counts vColors and not the mesh. No progress is
// sent from here; the next CheckPercent reports it.
void WashroomSystem::CleanAll() {
  if (!mMesh) return;
  DirtMask::Fill(*mMesh, 1.0f);
  vColors = mMesh->GetColors();
}

void WashroomSystem::paintMeshVerts() {
  if (!mMesh || !MeshF || !brush) return;
  DirtMask::Paint(*mMesh, MeshF->GetTransform()->GetLocalToWorldMatrix(), brush->GetBounds(),
                  DirtPaintRule::Gradual(100, 200, DirtPaintRule::Haptic::BeforeChange), vColors);
}

void WashroomSystem::CheckPercent() {
  SetProgress(DirtMask::Share(DirtMask::CountClean(vColors, DirtMask::kCleanLevel), vCount));
}

void WashroomSystem::StopSound() {
  if (myAudioSuccess) myAudioSuccess->Stop();
}

void WashroomSystem::MoveBrushToward(const glm::vec3& handle, const glm::vec3& head, float t) {
  if (brushHandle) brushHandle->SetPosition(eng::Lerp(brushHandle->GetPosition(), handle, t));
  if (brush) {
    eng::Transform* b = brush->GetTransform();
    b->SetPosition(eng::Lerp(b->GetPosition(), head, t));
  }
}

void WashroomSystem::Update() {
  if (!InputActive) return;
  const float t = kFollow * eng::Time::DeltaTime();
  // A touch at or above this share of the screen height is treated as no touch, so the brush
  // returns to rest.
  const bool touching =
      eng::Input::GetMouseButton(0) &&
      eng::Input::MousePosition().y < kTouchHeight * static_cast<float>(eng::Screen::Height());
  if (!touching || !cam) {
    MoveBrushToward(kRestPoint, kRestPoint, t);
    StopSound();
    return;
  }
  const auto hit = DirtMask::TouchRay(*cam, true);
  if (!hit) {
    glm::vec3 screen = eng::Input::MousePosition();
    screen.z = 0.0f;
    const glm::vec3 p = cam->ScreenToWorldPoint(screen);
    MoveBrushToward(p, p, t);
    StopSound();
    return;
  }
  MoveBrushToward(hit->point + 0.5f * hit->normal, hit->point, t);
  // Eases the handle's forward axis towards the inverse of the normal, so that it points into the
  // surface.
  if (brushHandle) DirtMask::SetForward(*brushHandle, eng::Lerp(brushHandle->Forward(), -hit->normal, t));
  // The brush still follows the finger over such an object, but nothing is painted, counted or
  // sounded.
  if (hit->gameObject->CompareTag("Intractable")) return;
  paintMeshVerts();
  CheckPercent();
  if (IsSoundOn && myAudioSuccess && !myAudioSuccess->IsPlaying()) myAudioSuccess->Play();
}
