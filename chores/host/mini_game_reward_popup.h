#pragma once
// The reward popup of a finished chore: the plain reward (income x rewardValueInSec) and the reward
// with an advertisement (times adMul). Each button plays the click sound and tells the host which one
// was chosen (true: the advertisement).
#include <functional>

#include "core/currency/idle_currency.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class MiniGameRewardPopup : public eng::Component {
  DW_COMPONENT(MiniGameRewardPopup)

 public:
  eng::Ref<eng::Text> earnedCoinText;
  eng::Ref<eng::Text> adEarnedCoinText;
  eng::Ref<eng::Text> adMulText;
  eng::Ref<eng::Button> closeBtn;
  eng::Ref<eng::Button> adBtn;
  std::function<void(bool)> onBtnClicked;
  MyCurrency::IdleCurrency coinValueWithAd;
  MyCurrency::IdleCurrency coinValueWithoutAd;
  eng::Ref<eng::GameObject> popupBox;

  void OnAdClicked();
  void OnCloseClicked();

  void OnEnable() override;

 private:
  bool prepared_ = false;
};
