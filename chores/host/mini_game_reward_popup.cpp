/*
 * Prices both rewards on the first enable and turns a button press into one onBtnClicked call;
 * paying and closing are left to whoever set that callback.
 */
#include "chores/host/mini_game_reward_popup.h"

#include <fmt/format.h>

#include "chores/host/chores_game_handler.h"
#include "chores/host/chores_host_hooks.h"
#include "core/data/game_data.h"

void MiniGameRewardPopup::OnEnable() {
  // A second enable must not price the rewards anew, which could change the amounts already shown,
  // nor add the button listeners twice.
  if (prepared_) return;
  prepared_ = true;
  const ChoresGameHandler* host = ChoresGameHandler::Live();
  const GameConfigSystem::MiniGamesConfig config =
      host ? host->miniGamesConfig : ChoresHostHooks::MiniGamesConfig();
  const MyCurrency::IdleCurrency income = GameData().CurrentUnitsGeneratedPerSecond();
  coinValueWithoutAd = income * config.rewardValueInSec;
  if (earnedCoinText) earnedCoinText->SetText(coinValueWithoutAd.ToString());
  if (adMulText) adMulText->SetText(fmt::format("{}X", static_cast<int>(config.adMul)));
  // With an income of 10, rewardValueInSec 60 and adMul 3, the plain reward is 600 and this one
  // 1800.
  coinValueWithAd = income * config.rewardValueInSec * config.adMul;
  if (adEarnedCoinText) adEarnedCoinText->SetText(coinValueWithAd.ToString());
  if (closeBtn) closeBtn->onClick.AddListener(eng::Delegate<>(this, &MiniGameRewardPopup::OnCloseClicked));
  if (adBtn) adBtn->onClick.AddListener(eng::Delegate<>(this, &MiniGameRewardPopup::OnAdClicked));
}

void MiniGameRewardPopup::OnAdClicked() {
  ChoresHostHooks::PlayButtonClickedSound();
  if (onBtnClicked) onBtnClicked(true);
}

void MiniGameRewardPopup::OnCloseClicked() {
  ChoresHostHooks::PlayButtonClickedSound();
  if (onBtnClicked) onBtnClicked(false);
}
