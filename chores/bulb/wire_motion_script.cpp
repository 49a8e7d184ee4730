/*
 * Waits for one press on the wire, pulls it with a tween and then reports the end. StartMotion
 * must come first, because both the press handler and the idle timer return until it has set
 * IsGameStarted.
 */
#include "chores/bulb/wire_motion_script.h"

#include "platform/input/input.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"

void WireMotionScript::StartMotion(eng::Ref<eng::GameObject> wiremove, std::function<void()> Callback,
                                   std::function<void()> HandAnimationCall) {
  g_WireMoveObj = wiremove;
  FinishAction = std::move(Callback);
  HandAnimAction = std::move(HandAnimationCall);
  IsGameStarted = true;
}

void WireMotionScript::OnMouseDown() {
  if (!IsGameStarted || IsFinished) return;
  // Raised at the press and not at the end of the pull, so a second press within the 1.5 s cannot
  // start another pull or report twice.
  IsFinished = true;
  // With nothing to move, the step ends at once and the chore can still go on.
  if (!g_WireMoveObj) {
    if (FinishAction) FinishAction();
    return;
  }
  eng::Ref<WireMotionScript> self(this);
  eng::Tweens::MoveLocal(g_WireMoveObj->GetTransform(), glm::vec3(-0.05f, 0.0f, 0.0f), 1.5f)
      .OnComplete([self] {
        if (self && self->FinishAction) self->FinishAction();
      });
}

void WireMotionScript::Update() {
  if (!IsGameStarted || IsFinished) return;
  // A press held anywhere resets the wait, not just one on the wire.
  if (eng::Input::GetMouseButton(0)) {
    stillTimer = 0.0f;
    IsTouching = true;
  }
  if (eng::Input::GetMouseButtonUp(0)) IsTouching = false;
  if (!IsTouching) {
    stillTimer += eng::Time::DeltaTime();
    if (stillTimer > 2.0f) {
      if (HandAnimAction) HandAnimAction();
      IsTouching = true;
      stillTimer = 0.0f;
    }
  }
}
