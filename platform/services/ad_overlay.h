#pragma once
// The model of a simulated full-screen advertisement: a countdown that the player watches to its
// end or closes early. It knows nothing of drawing; the desktop back end draws it from this state
// and forwards the player's close and click, a headless run drives it from the kit's script.
//
// A rewarded overlay grants its reward exactly once, on the tick that ends the countdown; closing
// before that grants nothing. Closing is allowed once `closableAfterSeconds` have passed (for a
// rewarded ad usually at once, so that the player can skip it).
#include <string>

#include "platform/services/ad_types.h"

namespace eng {

class AdOverlay {
 public:
  struct Options {
    AdFormat format = AdFormat::Rewarded;
    std::string unitId;
    std::string title;
    float countdownSeconds = 5.0f;
    float closableAfterSeconds = 0.0f;
  };

  explicit AdOverlay(Options options);

  AdFormat Format() const { return options_.format; }
  const std::string& UnitId() const { return options_.unitId; }
  const std::string& Title() const { return options_.title; }

  // Until Close.
  bool IsShowing() const { return showing_; }
  float SecondsLeft() const;
  // 0 at the start of the countdown, 1 at its end.
  float Progress() const;
  bool CanClose() const;
  bool IsFinished() const { return elapsed_ >= options_.countdownSeconds; }
  bool IsRewardGranted() const { return granted_; }

  // Advances the countdown. Returns true on the one tick where a rewarded countdown reaches its
  // end: the caller grants the reward then. A negative or non-finite step counts as zero.
  bool Tick(float dt);
  // Closes when allowed; returns whether it closed.
  bool Close();

 private:
  Options options_;
  float elapsed_ = 0.0f;
  bool showing_ = true;
  bool granted_ = false;
};

}  // namespace eng
