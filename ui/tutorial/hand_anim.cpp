#include "ui/tutorial/hand_anim.h"

#include "platform/tween/tweens.h"

void HandAnim::OnEnable() {
  StopCoroutine(loop_);
  move_.Kill();
  loop_ = StartCoroutine(Bob());
}

void HandAnim::OnDisable() {
  StopCoroutine(loop_);
  move_.Kill();
}

// Each move plays during the wait that follows it, as every looping effect's tweens do: up and down
// once a second, with no rest at either end.
eng::Routine HandAnim::Bob() {
  while (true) {
    move_ = eng::Tweens::MoveLocalY(GetTransform(), kHeight, kStep);
    co_await eng::WaitForSeconds(kStep);
    move_ = eng::Tweens::MoveLocalY(GetTransform(), 0.0f, kStep);
    co_await eng::WaitForSeconds(kStep);
  }
}
