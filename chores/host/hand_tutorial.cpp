/*
 * Runs a hint animation as an endless routine that is started on every enable. A saved flag per
 * Task ends it: Update sets the flag on a press, and OnEnable and Animate check it.
 */
#include "chores/host/hand_tutorial.h"

#include "core/data/data_manager.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"

bool HandTutorial::IsTutorialComplete() const {
  // Task "Iron" gives the key "IsTutorialCompleteIron", so hands with the same Task share one
  // flag.
  return DataManager::GetInt("IsTutorialComplete" + Task, 0) != 0;
}

void HandTutorial::SetIsTutorialComplete(bool done) {
  DataManager::SetInt("IsTutorialComplete" + Task, done ? 1 : 0);
}

void HandTutorial::Awake() { OriginalScale = GetTransform()->GetLocalScale(); }

void HandTutorial::OnEnable() {
  if (!IsIndependantofTask && IsTutorialComplete()) {
    GetGameObject()->SetActive(false);
    return;
  }
  // Stops an earlier routine first, so that enabling again never leaves two of them moving the
  // same transform.
  StopCoroutine(animate);
  animate = StartCoroutine(Animate());
}

void HandTutorial::Update() {
  if (IsIndependantofTask || !eng::Input::GetMouseButtonDown(0)) return;
  SetIsTutorialComplete(true);
  GetGameObject()->SetActive(false);
}

void HandTutorial::MoveAxis(float to, float duration) {
  eng::Transform* t = GetTransform();
  if (IsPositionOnY) {
    eng::Tweens::MoveLocalY(t, to, duration);
  } else if (IsPositionOnZ) {
    eng::Tweens::MoveLocalZ(t, to, duration);
  } else {
    eng::Tweens::MoveLocalX(t, to, duration);
  }
}

eng::Routine HandTutorial::Animate() {
  while (true) {
    if (!IsIndependantofTask && IsTutorialComplete()) co_return;
    if (!IsScaleOne) {
      MoveAxis(MinusLimit, 1.0f);
      co_await eng::WaitForSeconds(1.0f);
      if (IsStopMovement) {
        // Jumps straight back to the start so the hand sweeps one way only; otherwise it glides
        // back over a second.
        glm::vec3 p = GetTransform()->GetLocalPosition();
        (IsPositionOnY ? p.y : IsPositionOnZ ? p.z : p.x) = MaxLimit;
        GetTransform()->SetLocalPosition(p);
      } else {
        MoveAxis(MaxLimit, 1.0f);
      }
      co_await eng::WaitForSeconds(1.0f);
    } else {
      eng::Tweens::ScaleLocal(GetTransform(), OriginalScale * 0.9f, 0.5f);
      // The shrink takes 0.5 s, so the hand rests small for another 1.5 s.
      co_await eng::WaitForSeconds(2.0f);
      eng::Tweens::ScaleLocal(GetTransform(), OriginalScale, 0.5f);
      co_await eng::WaitForSeconds(0.5f);
    }
  }
}
