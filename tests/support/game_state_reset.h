#pragma once
// Puts the game's process-wide state (the tuning registry, the constants, the remote values, the
// analytics queue, the loader, the ads manager and the live home list) back to a fresh process's, so
// one test program can start the game again and again.
#include "core/config/config_manager.h"
#include "core/config/constants.h"
#include "core/config/game_config.h"
#include "core/game/game_values.h"
#include "core/startup/game_loader.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/remoteconfig/remote_config_service_utility.h"

namespace gametest {

inline void ResetProcessState() {
  ConfigManager<GameConfigSystem::GameConfig>::Clear();
  Constants::ResetToDefaults();
  RemoteConfigServiceUtility::ResetForTests();
  AnalyticsManager::ResetForTests();
  GameLoader::Shutdown();
  AdsManager::instance.Reset();
  GameValues::finalHomeElements.clear();
}

}  // namespace gametest
