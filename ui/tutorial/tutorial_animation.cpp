/*
 * Scales a tutorial bubble's text in and out with one tween at a time. Enter and Exit both kill
 * the running tween before starting their own, so the latest call wins. Enter activates the whole
 * object, and Exit deactivates it once the scale has reached 0.
 */
#include "ui/tutorial/tutorial_animation.h"

#include <glm/vec3.hpp>
#include <memory>

#include "platform/scene/game_object.h"
#include "platform/tween/ease.h"
#include "platform/tween/tweens.h"

TutorialAnimation::TutorialAnimation() {
  RegisterMethod("Enter", [this] { Enter(); });
  RegisterMethod("Exit", [this] { Exit(); });
}

void TutorialAnimation::SetScale(float scale) {
  if (eng::Transform* t = textObj.Get()) t->SetLocalScale(glm::vec3(scale));
}

void TutorialAnimation::Enter() {
  // Drops an unfinished Exit, whose completion would otherwise hide the bubble just shown.
  tween_.Kill();
  GetGameObject()->SetActive(true);
  // Starts tiny, so the bubble does not appear at its old size before the first tween update.
  SetScale(0.01f);
  auto value = std::make_shared<float>(0.0f);
  tween_ = eng::Tweens::To([value] { return *value; },
                           [this, value](float v) {
                             *value = v;
                             SetScale(v);
                           },
                           1.0f, kDuration)
               .SetEase(eng::Ease::OutBack)
               .SetTarget(this)
               .OnComplete([this] { SetScale(1.0f); });
}

void TutorialAnimation::Exit() {
  tween_.Kill();
  // Shared by getter and setter, which outlive this call. It starts at 1 whatever the present
  // scale, so an interrupted Enter jumps to full size first.
  auto value = std::make_shared<float>(1.0f);
  tween_ = eng::Tweens::To([value] { return *value; },
                           [this, value](float v) {
                             *value = v;
                             SetScale(v);
                           },
                           0.0f, kDuration)
               .SetEase(eng::Ease::InBack)
               .SetTarget(this)
               .OnComplete([this] { GetGameObject()->SetActive(false); });
}

void TutorialAnimation::OnDestroy() { tween_.Kill(); }
