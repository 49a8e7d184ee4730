#pragma once
// The chores button of the house HUD. While the cool-down after the last chore runs it is greyed,
// with a filling ring and the whole seconds left; once over, it pulses with its active icon. It
// decides nothing: the HUD reads isReadyToPlay, sets isTempOff / isDisable and calls UpdateTimer
// once a second (through the LaunchButton base, so the HUD holds either launch button alike). The
// wood-shop button derives from it with its own tuning and time stamp.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/time/date_time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "ui/effects/motion_effects.h"
#include "ui/hud/bottom_button_layout.h"
#include "ui/hud/launch_button.h"

class ChoresButton : public LaunchButton {
  DW_COMPONENT(ChoresButton)

 public:
  eng::Ref<eng::Button> button;
  eng::Ref<eng::Image> progressImage;
  eng::Ref<eng::Text> timerText;
  eng::Ref<eng::GameObject> progressObj;
  eng::Ref<eng::Image> icon;
  // The HUD's bottom bar, whose slot of this button's kind gives the two icon sprites below (copied
  // when the button is put on its slot).
  eng::Ref<BottomButtonLayout> bottomButtonLayout;
  eng::SpriteHandle activeSprite;
  eng::SpriteHandle disableSprite;
  // The pulse, enabled only while ready.
  eng::Ref<PumpingEffect> pumpingEffect;
  // The light that sweeps over the button while it is ready.
  eng::Ref<eng::GameObject> shine;
  float tempProgress = 0.0f;

  // (last played + cool-down) - now; negative once the cool-down is over.
  eng::TimeSpan GetRemainingTime() override;
  void UpdateTimer() override;
  // The ring at its target at once, with no easing.
  void UpdateTimerInstant() override;

  void OnEnable() override;
  void Update() override;

 protected:
  // The shared steps, for a button with another stamp and cool-down.
  void UpdateTimerFor(const eng::DateTime& lastPlayed, double gapSeconds);
  void SetNotReady(bool ringShown);
};
