/*
 * Answers the wood shop's requests by trying a filled slot of the shared hook set first, then the
 * house side, and last a neutral result. The choice is made anew at each call, so a slot filled or
 * emptied at run time counts from the next call on.
 */
#include "woodshop/host/wood_shop_host_hooks.h"

#include "core/config/config_manager.h"
#include "core/config/game_config.h"
#include "core/game/game_manager.h"

void WoodShopHostHooks::DisplayAd(std::function<void(bool)> result) {
  if (Current().displayAd) return Current().displayAd(std::move(result));
  if (GameManager* gm = GameManager::Instance()) return gm->DisplayAd(std::move(result));
  // With nobody to show an advertisement the callback still hears false, so a caller waiting for
  // the outcome is not left hanging.
  if (result) result(false);
}

MyCurrency::IdleCurrency WoodShopHostHooks::GetCoinOfTime(float seconds) {
  if (Current().coinOfTime) return Current().coinOfTime(seconds);
  if (GameManager* gm = GameManager::Instance()) return gm->GetCoinOfTime(seconds);
  return MyCurrency::IdleCurrency::Zero;
}

void WoodShopHostHooks::AddCoin(const MyCurrency::IdleCurrency& coin) {
  if (Current().addCoin) return Current().addCoin(coin);
  if (GameManager* gm = GameManager::Instance()) gm->AddCoin(coin);
}

void WoodShopHostHooks::PlayButtonClickedSound() {
  if (Current().playButtonClickedSound) return Current().playButtonClickedSound();
  if (GameManager* gm = GameManager::Instance()) gm->PlayButtonClickedSound();
}

GameConfigSystem::WoodGameGamesConfig WoodShopHostHooks::WoodGameGamesConfig() {
  if (Current().woodGameGamesConfig) return Current().woodGameGamesConfig();
  if (const auto& config = ConfigManager<GameConfigSystem::GameConfig>::GetConfig())
    return config->woodGameGamesConfig;
  return {};
}
