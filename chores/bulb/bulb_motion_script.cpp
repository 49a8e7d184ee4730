/*
 * Converts the travel of a held pointer into the turn and shift of one bulb, and reports the end
 * through a callback. StartBulbMotion must come first, since Update does nothing until it has set
 * IsGameStarted. IsFinished closes Update again and nothing here lowers it, so another run needs a
 * new component.
 */
#include "chores/bulb/bulb_motion_script.h"

#include "chores/host/chore_abstract_class.h"
#include "platform/input/input.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"

void BulbMotionScript::StartBulbMotion(bool isAnticlockWise, std::function<void()> Callback,
                                       std::function<void()> HandAnimationCall,
                                       eng::Ref<eng::AudioSource> myAudio) {
  IsAntiClockWise = isAnticlockWise;
  FinishAction = std::move(Callback);
  HandAnimAction = std::move(HandAnimationCall);
  myAudioSuccess = myAudio;
  IsGameStarted = true;
}

void BulbMotionScript::StopSound() {
  if (myAudioSuccess) myAudioSuccess->Stop();
}

void BulbMotionScript::Update() {
  if (!IsGameStarted || IsFinished) return;
  const float dt = eng::Time::DeltaTime();
  if (eng::Input::GetMouseButtonDown(0)) {
    // Forgetting the last position makes the press frame only record x; otherwise the jump from
    // the previous touch to this one would count as travel.
    StartXPos = kNoPosition;
    IsTouching = true;
    stillTimer = 0.0f;
  }
  if (eng::Input::GetMouseButton(0)) {
    const float x = eng::Input::MousePosition().x;
    if (StartXPos > kNoPosition + 1.0f) {
      // With a frame of 0.02 s and 10 pixels of travel on a width of 1000, v is 2: the bulb turns
      // by 8 and x shifts by 0.0001.
      const float v = dt * (x - StartXPos) / static_cast<float>(eng::Screen::Width()) * 10000.0f;
      eng::Transform* t = GetTransform();
      const bool moves = IsAntiClockWise ? v < 0.0f : v > 0.0f;
      if (moves) {
        t->Rotate(glm::vec3(4.0f * v, 0.0f, 0.0f), eng::Transform::Space::Self);
        glm::vec3 p = t->GetLocalPosition();
        p.x -=
            v / 20000.0f;  // the old bulb rises as the finger goes left, the new one sinks as it goes right
        t->SetLocalPosition(p);
        if (ChoreAbstractClass::IsSoundOn && myAudioSuccess && !myAudioSuccess->IsPlaying())
          myAudioSuccess->Play();
        const bool done = IsAntiClockWise ? p.x >= 0.03f : p.x < 0.0f;
        if (done) {
          IsFinished = true;
          if (FinishAction) FinishAction();
          if (IsAntiClockWise) eng::Tweens::MoveLocalX(t, 1.0f, 3.0f);
          StopSound();
          return;
        }
      }
    }
    // Stored on each held frame, so the travel is measured from the frame before and not from the
    // press.
    StartXPos = x;
    stillTimer = 0.0f;
    IsTouching = true;
  }
  if (eng::Input::GetMouseButtonUp(0)) {
    IsTouching = false;
    StopSound();
  }
  if (!IsTouching) {
    stillTimer += dt;
    if (stillTimer > 5.0f) {
      if (HandAnimAction) HandAnimAction();
      // Claiming a touch stops the count after one hint; the next release sets the flag back and
      // the wait starts again.
      IsTouching = true;
      stillTimer = 0.0f;
    }
  }
}
