/*
 * Runs a round of pouring from pointer input, with IsFingerDown linking the per-frame Update to
 * the CreateBalls coroutine. A press sets the flag and starts the coroutine, which spawns objects
 * until the flag drops. OnTriggerEnter raises totalInsideObj, and Update turns that count into
 * progress and the finish. Spawned objects are kept in InstantiateGO so that StartMyGame and
 * EndGame can destroy them. StartMyGame has to come first in a round, as it clears the inside
 * count and opens input.
 */
#include "chores/breakfast/breakfast_manager.h"

#include <algorithm>

#include "chores/host/chore_abstract_class.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/scene/destroy.h"
#include "platform/time/random.h"
#include "platform/time/time.h"

namespace {
// Euler angles in degrees. The box poses are applied in world space, the jar and cap poses
// relative to their parents.
constexpr glm::vec3 kBoxPour{-25.0f, 0.0f, -50.0f};
constexpr glm::vec3 kBoxRest{-50.0f, 0.0f, 90.0f};
constexpr glm::vec3 kJarPour{0.0f, 30.0f, 0.0f};
constexpr glm::vec3 kJarRest{-30.0f, 30.0f, 0.0f};
constexpr glm::vec3 kCapOpen{-60.0f, 0.0f, 0.0f};
constexpr glm::vec3 kCapShut{0.0f, 0.0f, 0.0f};
}  // namespace

void BreakfastManager::StartMyGame() {
  PrevX = kNoPosition;
  aspect = static_cast<float>(eng::Screen::Width()) / static_cast<float>(std::max(1, eng::Screen::Height()));
  if (jamGlass && jamMaterial && !jamColors.empty()) {
    jamMaterial->SetColor(
        jamColors[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(jamColors.size())))]);
  }
  dropCounter = eng::Random::Range(0, static_cast<int>(dropObjects.size()));
  progress = 0.0f;
  IsGameOver = false;
  IsFingerDown = false;
  totalInsideObj = 0;
  DestroyPoured();
  if (mySystem) mySystem->InputActive = true;
}

void BreakfastManager::DestroyPoured() {
  for (const eng::Ref<eng::GameObject>& o : InstantiateGO) eng::Destroy(o);
  InstantiateGO.clear();
}

void BreakfastManager::EndGame() {
  DestroyPoured();
  // Moves to the next set and wraps: with three sets, 2 goes back to 0. The check avoids a modulo
  // by zero.
  if (!dropObjects.empty()) dropCounter = (dropCounter + 1) % static_cast<int>(dropObjects.size());
}

void BreakfastManager::StopRoutine() { StopCoroutine(kPourRoutine); }

void BreakfastManager::CheckForFail() { prevOutObj = TotalFallenObjects - totalInsideObj; }

void BreakfastManager::RestPoses() {
  if (box) box->SetEulerAngles(kBoxRest);
  if (jamGlass) jamGlass->SetLocalEulerAngles(kJarRest);
  if (jamCap) jamCap->SetLocalEulerAngles(kCapShut);
}

void BreakfastManager::Update() {
  if (IsGameOver || !mySystem || !mySystem->InputActive) return;
  const glm::vec3 pointer = eng::Input::MousePosition();

  if (eng::Input::GetMouseButtonDown(0)) {
    IsFingerDown = true;
    StartCoroutine(kPourRoutine, CreateBalls());
    if (box) box->SetEulerAngles(kBoxPour);
    if (jamGlass) {
      jamGlass->SetLocalEulerAngles(kJarPour);
      if (jamCap) jamCap->SetLocalEulerAngles(kCapOpen);
    }
  }
  if (eng::Input::GetMouseButtonUp(0)) {
    IsFingerDown = false;
    PrevX = kNoPosition;
    RestPoses();
  }
  if (IsFingerDown) {
    // Clearing the flag here also ends the coroutine's loop. Progress is still reported below in
    // this frame, so the host receives the final value before Update goes idle.
    if (totalInsideObj >= NeedGOToComplete) {
      IsFingerDown = false;
      RestPoses();
      eng::Log::Info("game Finish");
      IsGameOver = true;
    }
    // With 350 needed, 175 inside gives 0.5.
    progress = static_cast<float>(totalInsideObj) / static_cast<float>(std::max(1, NeedGOToComplete));
    mySystem->SetProgress(progress);
  }
  if (eng::Input::GetMouseButton(0)) {
    eng::Transform* pourer = box ? box.Get() : jamGlass.Get();
    // The first held frame only records the pointer; without this test the pourer would jump by
    // the distance from the sentinel.
    if (PrevX > kNoPosition + 1.0f && pourer) {
      const float k = aspect * eng::Time::DeltaTime() * kMoveFactor;
      glm::vec3 p = pourer->GetLocalPosition();
      // Screen x drives x and screen y drives z, both reversed. At aspect 0.5625 and 1/60 s, 100
      // pixels move the pourer about 0.047.
      p.x = std::clamp(p.x - (pointer.x - PrevX) * k, BoxMovementLimitMinus, BoxMovementLimitMax);
      p.z = std::clamp(p.z - (pointer.y - PrevY) * k, BoxMovementLimitMinusY, BoxMovementLimitMaxY);
      pourer->SetLocalPosition(p);
    }
    PrevX = pointer.x;
    PrevY = pointer.y;
  }
}

eng::Routine BreakfastManager::CreateBalls() {
  // A press released within this delay drops nothing, because the flag is first tested afterwards.
  co_await eng::WaitForSeconds(kFirstDropDelay);
  while (IsFingerDown) {
    const std::size_t set = static_cast<std::size_t>(dropCounter);
    // An empty or missing set spawns nothing, but the loop keeps waiting for the release.
    if (set < dropObjects.size() && !dropObjects[set].objects.empty()) {
      const std::vector<eng::Template>& objects = dropObjects[set].objects;
      for (const eng::Ref<eng::Transform>& point : points) {
        if (!point) continue;
        const eng::Template& t =
            objects[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(objects.size())))];
        eng::GameObject* o = eng::Instantiate(t, point->GetPosition(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                              table ? table.Get() : nullptr);
        if (!o) continue;
        InstantiateGO.push_back(o);
        ++TotalFallenObjects;
      }
    }
    co_await eng::WaitForSeconds(kDropInterval);
    prevOutObj = TotalFallenObjects - totalInsideObj;
  }
}

void BreakfastManager::OnTriggerEnter(eng::Collider* other) {
  // The match is case-sensitive and may fall anywhere in the name.
  if (!other || other->GetGameObject()->GetName().find(kCountedName) == std::string::npos) return;
  ++totalInsideObj;
  ChoreAbstractClass::PlayHapticMedium();
}
