#pragma once
// A tutorial text bubble that scales in (Enter: 0 -> 1 over 0.5 s, overshooting) and out (Exit: 1 -> 0,
// then the bubble hides). The HUD calls them by name ("Enter", "Exit"); a destroyed bubble's tweens
// end with it.
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween.h"

class TutorialAnimation : public eng::Component {
  DW_COMPONENT(TutorialAnimation)

 public:
  static constexpr float kDuration = 0.5f;

  // The bubble's text rectangle that is scaled.
  eng::Ref<eng::Transform> textObj;

  TutorialAnimation();

  void Enter();
  void Exit();

  void OnDestroy() override;

 private:
  void SetScale(float scale);

  eng::Tween tween_;
};
