#pragma once
// What the wood-shop host asks of the house coordinator, as replaceable calls. Each empty slot goes
// to the coordinator when one is loaded, and otherwise to a safe default (no advertisement, no coin,
// no sound), so the wood shop runs on its own in tests and tools.
#include <functional>

#include "core/config/wood_game_games_config.h"
#include "core/currency/idle_currency.h"

struct WoodShopHostHooks {
  std::function<void(std::function<void(bool granted)>)> displayAd;
  std::function<MyCurrency::IdleCurrency(float seconds)> coinOfTime;
  std::function<void(const MyCurrency::IdleCurrency&)> addCoin;
  std::function<void()> playButtonClickedSound;
  std::function<GameConfigSystem::WoodGameGamesConfig()> woodGameGamesConfig;

  static WoodShopHostHooks& Current() {
    static WoodShopHostHooks hooks;
    return hooks;
  }

  static void DisplayAd(std::function<void(bool)> result);
  static MyCurrency::IdleCurrency GetCoinOfTime(float seconds);
  static void AddCoin(const MyCurrency::IdleCurrency& coin);
  static void PlayButtonClickedSound();
  static GameConfigSystem::WoodGameGamesConfig WoodGameGamesConfig();
};
