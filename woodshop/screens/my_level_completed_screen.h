#pragma once
// The level-complete screen: the coin reward and the claim buttons. Each time it becomes active the
// close button hides and, in claim mode, comes back 3 s later (the player first sees the offer).
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "woodshop/screens/ui_system_base.h"

class MyLevelCompletedScreen : public UISystemBase {
  DW_COMPONENT(MyLevelCompletedScreen)

 public:
  static constexpr float kCloseDelaySeconds = 3.0f;

  eng::Ref<eng::Text> text;
  eng::Ref<eng::Button> adButton;
  eng::Ref<eng::Button> closeButton;
  eng::Ref<eng::Button> continueButton;
  // Claim through a rewarded advertisement (the close button shows late) or free.
  bool isRVForClaim = true;

  void OnEnable() override;
  void OnDisable() override;
};
