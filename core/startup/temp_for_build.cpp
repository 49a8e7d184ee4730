/*
 * Sets up homes, tuning, kit, advertisements and social SDK in one Awake, without the loading
 * sequence.
 */
#include "core/startup/temp_for_build.h"

#include "core/config/config_manager.h"
#include "core/config/game_config.h"
#include "core/game/game_values.h"
#include "platform/services/services.h"
#include "services/ads/ads_manager.h"

void tempForBuild::Awake() {
  // A list already filled is kept; otherwise records are linked in the copy, not in homes.
  if (GameValues::finalHomeElements.empty()) {
    GameValues::finalHomeElements = homes;
    for (HomeElement& home : GameValues::finalHomeElements) home.LinkRecords();
  }
  using GameConfigSystem::GameConfig;
  ConfigManager<GameConfig>::Init();
  ConfigManager<GameConfig>::AddConfig(std::make_shared<GameConfig>());
  eng::Services::Current().Kit().Start();
  if (AdsManager* ads = AdsManager::instance.Get()) ads->Init();
  eng::Services::Current().Social().Initialize();
}
