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
#include "ui/hud/launch_button.h"

class ChoresButton : public LaunchButton {
  DW_COMPONENT(ChoresButton)

 public:
  eng::Ref<eng::Button> button;
  eng::Ref<eng::Image> progressImage;
  eng::Ref<eng::Text> timerText;
  eng::Ref<eng::GameObject> progressObj;
  eng::Ref<eng::Image> icon;
  // The icon sprites of this button's slot in the HUD's bottom bar; the HUD fills them in.
  eng::SpriteHandle activeSprite;
  eng::SpriteHandle disableSprite;
  // The pulsing effect, enabled only while ready (any component).
  eng::Ref<eng::Component> pumpingEffect;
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
