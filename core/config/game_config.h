#pragma once
// The whole tuning tree. One GameConfig is registered in ConfigManager<GameConfig> during loading;
// remote configuration replaces its records whole, and the game reads the live records from then on.
#include "core/config/ads_settings.h"
#include "core/config/animated_model_config.h"
#include "core/config/auto_cash_config.h"
#include "core/config/game_default_settings.h"
#include "core/config/mini_games_config.h"
#include "core/config/reward_config.h"
#include "core/config/store_data.h"
#include "core/config/trivia_config.h"
#include "core/config/welcome_screen_config.h"
#include "core/config/wood_game_games_config.h"

namespace GameConfigSystem {

struct GameConfig {
  AdsSettings adsSettings;                  // copied from the advertising kit
  GameDefaultSettings gameDefaultSettings;  // "GAME_DEFAULT_SETTINGS"
  RewardConfig rewardConfig;                // "REWARD_SETTINGS"
  WelcomeScreenConfig welcomeScreenConfig;  // "welcome_screen_config"
  StoreData storeData;                      // "store_settings"
  MiniGamesConfig miniGamesConfig;          // "mini_games_config"
  WoodGameGamesConfig woodGameGamesConfig;  // "woodshop_config"
  TriviaConfig triviaConfig;                // "trivia_config"
  AnimatedModelConfig animatedModelConfig;  // "animated_human_model_config"
  AutoCashConfig autoCashConfig;            // "autocash_config"
  // "IS_EXPONENTIAL_COST": the element rows use the exponential cost rule instead of the linear one.
  bool isExponentialCost = false;
};

}  // namespace GameConfigSystem
