/*
 * Turns a downward drag into a vegetable pushed through a cutter, with slices scattered along the
 * way. Reset picks the first vegetable and setVeg puts it at the start height. Update then moves
 * it and raises isFingerDown, which starts IeVegSlice; that routine runs beside Update and ends
 * itself once the flag or InputActive drops. Slices collect in InstantiateGO until DestroySlices
 * removes them.
 */
#include "chores/vegchop/veg_chop_manager.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/scene/destroy.h"
#include "platform/time/random.h"
#include "platform/time/time.h"

void VegChopManager::StartGame() {
  GetGameObject()->SetActive(true);
  if (Game) Game->SetActive(true);
  StartMyGame();
  InputActive = true;
}

void VegChopManager::StartMyGame() {
  Reset();
  if (myAudioSuccess) myAudioSuccess->Stop();
}

void VegChopManager::DestroySlices() {
  for (const eng::Ref<eng::GameObject>& slice : InstantiateGO) eng::Destroy(slice);
  InstantiateGO.clear();
}

void VegChopManager::StopSounds() {
  if (myAudio2) myAudio2->Stop();
  if (myAudioSuccess) myAudioSuccess->Stop();
}

void VegChopManager::Reset() {
  DestroySlices();
  isVegComplete = true;
  isGameover = false;
  progress = 0.0f;
  totalVeg = 2;
  progressToAdd = 0.0f;
  currentVeg = eng::Random::Range(0, static_cast<int>(vegGo.size()));
  setVeg();
}

// currentVeg must be chosen before this call, since it decides which model is shown. The start
// height is stored as the zero point for measuring progress.
void VegChopManager::setVeg() {
  size = kStartSize;
  if (veg) veg->SetLocalPosition(kVegStart);
  for (std::size_t i = 0; i < vegGo.size(); ++i) {
    if (vegGo[i]) vegGo[i]->SetActive(static_cast<int>(i) == currentVeg);
  }
  topPosOfVeg = kVegStart.y;
}

void VegChopManager::EndGame() {
  DestroySlices();
  if (Game) Game->SetActive(false);
  GetGameObject()->SetActive(false);
  StopSounds();
}

void VegChopManager::Update() {
  if (isGameover || !InputActive) return;
  const float dt = eng::Time::DeltaTime();
  const glm::vec3 pointer = eng::Input::MousePosition();

  if (eng::Input::GetMouseButtonDown(0)) {
    isVegComplete = false;
    downPos = pointer;
  }
  if (eng::Input::GetMouseButton(0)) {
    const float dy = pointer.y - downPos.y;
    if (dy < 0.0f) {
      if (veg && cam) {
        glm::vec3 p = veg->GetPosition();
        // A 10 px pull is limited to 6. With an aspect of 0.5 and a frame of 0.02 s, the vegetable
        // moves down 6 * 0.5 * 0.02 / 25 = 0.0024.
        p.y += std::clamp(dy, -kMaxPushPixels, 0.0f) * cam->GetAspect() * dt / kPushDivisor;
        veg->SetPosition(p);
      }
      if (veg) progress = progressToAdd + (topPosOfVeg - veg->GetLocalPosition().y);
      // Starts the routine only on the change from still to moving, not on every frame of the
      // drag.
      if (!isFingerDown) {
        isFingerDown = true;
        StartCoroutine(IeVegSlice());
      }
    } else {
      isFingerDown = false;
    }
    // Updated every frame, so dy is the movement since the last frame and not since the press.
    downPos = pointer;
    if (myAudio2 && !myAudio2->IsPlaying() && IsSoundOn) myAudio2->Play();
  }
  if (eng::Input::GetMouseButtonUp(0)) {
    isFingerDown = false;
    if (myAudio2) myAudio2->Stop();
    if (myAudioSuccess && !myAudioSuccess->IsPlaying() && IsSoundOn) myAudioSuccess->Play();
  }
  if (!isFingerDown) return;

  PlayHapticMedium();
  if (cutter)
    cutter->Rotate(glm::vec3(0.0f, 0.0f, kCutterDegreesPerSecond * dt), eng::Transform::Space::Self);
  if (veg && veg->GetLocalPosition().y < kThroughHeight) {
    isFingerDown = false;
    // Stays true until the next press. If the finger keeps dragging, the routine started for the
    // new vegetable therefore waits a second before its first slice.
    isVegComplete = true;
    // Wraps round the list: with three vegetables, index 2 is followed by 0.
    currentVeg = vegGo.empty() ? 0 : (currentVeg + 1) % static_cast<int>(vegGo.size());
    --totalVeg;
    if (totalVeg <= 0) {
      progress = 1.0f;
      isGameover = true;
    } else {
      progress = 0.5f;
      progressToAdd += 0.5f;
      setVeg();
    }
  }
  SetProgress(progress);
}

eng::Routine VegChopManager::IeVegSlice() {
  if (isVegComplete) {
    co_await eng::WaitForSeconds(kNextVegPause);
  }
  while (isFingerDown && InputActive) {
    const std::size_t index = static_cast<std::size_t>(currentVeg);
    if (index < vegSlice.size() && vegSlice[index]) {
      eng::GameObject* slice =
          eng::Instantiate(vegSlice[index], Game ? Game->GetTransform() : GetTransform());
      if (slice) {
        slice->GetTransform()->SetLocalScale(glm::vec3(size));
        slice->SetActive(true);
        InstantiateGO.push_back(slice);
      }
    }
    // Grows from 0.15 and reaches 0.5 at the eighth slice. A pause keeps the size; setVeg resets
    // it.
    size = std::min(size + kSizeStep, kMaxSize);
    co_await eng::WaitForSeconds(kSliceInterval);
  }
}
