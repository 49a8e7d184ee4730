#pragma once
// The fourteen appliers of remote configuration, in the order the pipeline runs them:
//
//   RemoteConfigABTest               "Key" -> preference text "Key";
//                                    "exterior_btn_tutorial_click" -> Constants (kept unless an integer)
//   RemoteConfigAnimatedModel        "animated_human_model_config"  invalid: kept
//   RemoteConfigAutoCash             "autocash_config"              invalid: a fresh record
//   RemoteConfigFileDownload         no key
//   RemoteConfigForExtrathings       "IS_EXPONENTIAL_COST" -> isExponentialCost (kept unless a boolean)
//   RemoteConfigForMinigames         "mini_games_config"            invalid: kept
//   RemoteConfigForWoodGamegames     "woodshop_config"              invalid: kept
//   RemoteConfigGameDefaultSettings  "GAME_DEFAULT_SETTINGS"        invalid: kept
//   RemoteConfigGameValues           "game_values_home_1" -> the live home list (an updated copy)
//   RemoteConfigReward               "REWARD_SETTINGS"              invalid: kept
//   RemoteConfigSettings             "setting_screen_config" -> the four settings-screen texts of Constants
//   RemoteConfigStore                "store_settings"               invalid: a fresh record
//   RemoteConfigTrivia               "trivia_config"                invalid: kept
//   RemoteConfigWelcomeScreen        "welcome_screen_config"        invalid: a fresh record
#include <memory>
#include <vector>

#include "services/remoteconfig/remote_config_record_applier.h"

class RemoteConfigABTest final : public IRemoteConfig {
 public:
  static constexpr const char* TypeName = "RemoteConfigABTest";
  static constexpr const char* exterior_btn_tutorial_click = "exterior_btn_tutorial_click";
  const char* GetTypeName() const override { return TypeName; }
  void BeforeRemoteConfigFetch(Dictionary& dict) override;
  void AfterRemoteConfigFetch(Dictionary& dict) override;
};

class RemoteConfigAnimatedModel final
    : public RemoteConfigRecordApplier<RemoteConfigAnimatedModel, GameConfigSystem::AnimatedModelConfig> {
 public:
  static constexpr const char* TypeName = "RemoteConfigAnimatedModel";
  static constexpr const char* key = "animated_human_model_config";
  static constexpr InvalidRecordPolicy kWhenInvalid = InvalidRecordPolicy::KeepCurrent;
  static GameConfigSystem::AnimatedModelConfig& Target(GameConfig& c) { return c.animatedModelConfig; }
};

class RemoteConfigAutoCash final
    : public RemoteConfigRecordApplier<RemoteConfigAutoCash, GameConfigSystem::AutoCashConfig> {
 public:
  static constexpr const char* TypeName = "RemoteConfigAutoCash";
  static constexpr const char* key = "autocash_config";
  static constexpr InvalidRecordPolicy kWhenInvalid = InvalidRecordPolicy::InstallFresh;
  static GameConfigSystem::AutoCashConfig& Target(GameConfig& c) { return c.autoCashConfig; }
};

// Downloads nothing: it has no key. Should it ever fetch files, a remote value must never choose a
// local path.
class RemoteConfigFileDownload final : public IRemoteConfig {
 public:
  static constexpr const char* TypeName = "RemoteConfigFileDownload";
  const char* GetTypeName() const override { return TypeName; }
  void BeforeRemoteConfigFetch(Dictionary&) override {}
  void AfterRemoteConfigFetch(Dictionary&) override {}
};

class RemoteConfigForExtrathings final : public IRemoteConfig {
 public:
  static constexpr const char* TypeName = "RemoteConfigForExtrathings";
  static constexpr const char* key = "IS_EXPONENTIAL_COST";
  const char* GetTypeName() const override { return TypeName; }
  void BeforeRemoteConfigFetch(Dictionary& dict) override;
  void AfterRemoteConfigFetch(Dictionary& dict) override;
};

class RemoteConfigForMinigames final
    : public RemoteConfigRecordApplier<RemoteConfigForMinigames, GameConfigSystem::MiniGamesConfig> {
 public:
  static constexpr const char* TypeName = "RemoteConfigForMinigames";
  static constexpr const char* key = "mini_games_config";
  static constexpr InvalidRecordPolicy kWhenInvalid = InvalidRecordPolicy::KeepCurrent;
  static GameConfigSystem::MiniGamesConfig& Target(GameConfig& c) { return c.miniGamesConfig; }
};

class RemoteConfigForWoodGamegames final
    : public RemoteConfigRecordApplier<RemoteConfigForWoodGamegames, GameConfigSystem::WoodGameGamesConfig> {
 public:
  static constexpr const char* TypeName = "RemoteConfigForWoodGamegames";
  static constexpr const char* key = "woodshop_config";
  static constexpr InvalidRecordPolicy kWhenInvalid = InvalidRecordPolicy::KeepCurrent;
  static GameConfigSystem::WoodGameGamesConfig& Target(GameConfig& c) { return c.woodGameGamesConfig; }
};

class RemoteConfigGameDefaultSettings final
    : public RemoteConfigRecordApplier<RemoteConfigGameDefaultSettings,
                                       GameConfigSystem::GameDefaultSettings> {
 public:
  static constexpr const char* TypeName = "RemoteConfigGameDefaultSettings";
  static constexpr const char* key = "GAME_DEFAULT_SETTINGS";
  static constexpr InvalidRecordPolicy kWhenInvalid = InvalidRecordPolicy::KeepCurrent;
  static GameConfigSystem::GameDefaultSettings& Target(GameConfig& c) { return c.gameDefaultSettings; }
};

// Applies the home-values record to a copy of the live home list and publishes the copy only when
// everything worked; on any failure the list in force stays.
class RemoteConfigGameValues final : public IRemoteConfig {
 public:
  static constexpr const char* TypeName = "RemoteConfigGameValues";
  static constexpr const char* key = "game_values_home_1";
  const char* GetTypeName() const override { return TypeName; }
  void BeforeRemoteConfigFetch(Dictionary& dict) override;
  void AfterRemoteConfigFetch(Dictionary& dict) override;
};

class RemoteConfigReward final
    : public RemoteConfigRecordApplier<RemoteConfigReward, GameConfigSystem::RewardConfig> {
 public:
  static constexpr const char* TypeName = "RemoteConfigReward";
  static constexpr const char* key = "REWARD_SETTINGS";
  static constexpr InvalidRecordPolicy kWhenInvalid = InvalidRecordPolicy::KeepCurrent;
  static GameConfigSystem::RewardConfig& Target(GameConfig& c) { return c.rewardConfig; }
};

class RemoteConfigSettings final : public IRemoteConfig {
 public:
  static constexpr const char* TypeName = "RemoteConfigSettings";
  static constexpr const char* key = "setting_screen_config";
  const char* GetTypeName() const override { return TypeName; }
  void BeforeRemoteConfigFetch(Dictionary& dict) override;
  void AfterRemoteConfigFetch(Dictionary& dict) override;
};

class RemoteConfigStore final : public RemoteConfigRecordApplier<RemoteConfigStore, StoreData> {
 public:
  static constexpr const char* TypeName = "RemoteConfigStore";
  static constexpr const char* key = "store_settings";
  static constexpr InvalidRecordPolicy kWhenInvalid = InvalidRecordPolicy::InstallFresh;
  static StoreData& Target(GameConfig& c) { return c.storeData; }
};

class RemoteConfigTrivia final
    : public RemoteConfigRecordApplier<RemoteConfigTrivia, GameConfigSystem::TriviaConfig> {
 public:
  static constexpr const char* TypeName = "RemoteConfigTrivia";
  static constexpr const char* key = "trivia_config";
  static constexpr InvalidRecordPolicy kWhenInvalid = InvalidRecordPolicy::KeepCurrent;
  static GameConfigSystem::TriviaConfig& Target(GameConfig& c) { return c.triviaConfig; }
};

class RemoteConfigWelcomeScreen final
    : public RemoteConfigRecordApplier<RemoteConfigWelcomeScreen, GameConfigSystem::WelcomeScreenConfig> {
 public:
  static constexpr const char* TypeName = "RemoteConfigWelcomeScreen";
  static constexpr const char* key = "welcome_screen_config";
  static constexpr InvalidRecordPolicy kWhenInvalid = InvalidRecordPolicy::InstallFresh;
  static GameConfigSystem::WelcomeScreenConfig& Target(GameConfig& c) { return c.welcomeScreenConfig; }
};

// One new applier of each kind, in the order above.
std::vector<std::unique_ptr<IRemoteConfig>> MakeRemoteConfigAppliers();
