#pragma once
// The welcome-back screen: the time away and its earnings, collected as they are, tripled for
// diamonds, or multiplied by the wheel value under a swinging pointer for a rewarded advertisement.
// The house coordinator fills it (CalculateData) and shows it when the player returns.
//
// Whatever path pays, it pays once: closing or paying by diamonds while the advertisement is still
// being prepared cancels it, and a grant that arrives after the screen was paid is ignored. A second
// return while the screen is still open adds its earnings to the unpaid ones.
#include <vector>

#include "core/currency/idle_currency.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/time/date_time.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/screens/base_screen_manager.h"

class WellcomeScreen : public BaseScreenManager {
  DW_COMPONENT(WellcomeScreen)

 public:
  // The pointer swings between 0 and this many degrees.
  static constexpr float kPointerSwing = 93.0f;

  eng::Ref<eng::Text> aweText;
  eng::Ref<eng::Text> earnedCoin;
  // One per wheel segment.
  std::vector<eng::Ref<eng::Text>> progressMultiplier;
  // Children "value" (the price) and "text" ("GET 3X").
  eng::Ref<eng::Button> diamondBtn;
  eng::Ref<eng::Button> rvBtn;
  eng::Ref<eng::Button> closeBtn;
  // Its local z angle is the wheel position.
  eng::Ref<eng::Transform> pointer;
  eng::Ref<eng::Text> adMulFinalValue;
  MyCurrency::IdleCurrency finalCoin;
  std::vector<float> multiply;

  // Fills the screen for the time away; false (logged, nothing filled) below the configured minimum.
  bool CalculateData(eng::TimeSpan span);
  void Refresh();
  // Collect the plain earnings.
  void OnClose();
  void OnDiamondsBtnClicked();
  void OnRvClicked();
  // The wheel segment under the pointer's current angle.
  int GetPointerIndex() const;
  // The segment of an angle in degrees (normalised into 0..360 first).
  static int PointerIndex(float angle);
  // The wheel value of a segment: the last value for a segment beyond the list, 1 for an empty list.
  float MultiplierAt(int index) const;
  // The per-frame pointer swing and the multiplied amount.
  void UpdatePointer();
  bool IsPaid() const { return paid_; }

  void OnDisable() override;
  void OnDestroy() override;

 private:
  void StopPointer();
  void CancelPendingAd();
  void OnWelcomeReward();

  eng::Tween pendingAd_;
  bool rewardPending_ = false;
  bool paid_ = true;
};
