/*
 * Holds the appliers that need their own code, the helpers for defaults and error logging, and the
 * registry that fixes the running order. Before the fetch an applier adds typed defaults;
 * afterwards it reads the same keys from the service and writes to Constants, the preferences, the
 * registered GameConfig or the home list. The A/B text is stored as it arrives; for the other keys
 * handled here, an unusable value is logged and the current one stays in force.
 */
#include "services/remoteconfig/remote_config_appliers.h"

#include <limits>

#include "core/config/constants.h"
#include "core/data/data_manager.h"
#include "core/game/game_values.h"
#include "house/data/home_definition.h"
#include "house/data/home_value_update_rc.h"
#include "platform/assets/assets.h"

namespace {

// Looked up on each call instead of being cached, so it follows the current service locator.
eng::IRemoteConfigService& Service() { return eng::Services::Current().RemoteConfig(); }

}  // namespace

// The map keeps insertion order and does not itself reject duplicates, hence the linear search
// before adding. If two appliers offer the same key, the one that runs earlier in the registry
// sets the default.
void IRemoteConfig::AddDefault(Dictionary& dict, std::string_view key, eng::ParamValue value) {
  for (const auto& entry : dict) {
    if (entry.first == key) {
      eng::Log::Warning("Remote config: \"{0}\" already has a default; the first one is kept", key);
      return;
    }
  }
  dict.emplace_back(std::string(key), std::move(value));
}

// Writes two entries: an error naming only the applier, then a warning with the key and the
// reason.
void LogInvalidRemoteRecord(const char* typeName, const std::string& key, const std::string& why) {
  eng::Log::Error("Remote config, Invalid Data {0}", typeName);
  eng::Log::Warning("{0}: \"{1}\" cannot be used: {2}", typeName, key, why);
}

// ---------------------------------------------------------------------------------------------
// RemoteConfigABTest
// ---------------------------------------------------------------------------------------------

void RemoteConfigABTest::BeforeRemoteConfigFetch(Dictionary& dict) {
  AddDefault(dict, Constants::A_B_TEST_REMOTE_KEY, eng::ParamValue(Constants::A_B_TEST_REMOTE_DEFAULT_VALUE));
  // The default is the constant's value at this moment. AfterRemoteConfigFetch can overwrite the
  // same variable, so another pass in the same process would offer the applied value as the
  // default.
  AddDefault(dict, exterior_btn_tutorial_click, eng::ParamValue(Constants::exterior_btn_tutorial_click));
}

void RemoteConfigABTest::AfterRemoteConfigFetch(Dictionary&) {
  DataManager::SetString(Constants::A_B_TEST_REMOTE_KEY, Service().GetString(Constants::A_B_TEST_REMOTE_KEY));
  std::optional<int64_t> clicks = Service().GetLong(exterior_btn_tutorial_click);
  // The service delivers 64 bits while the constant is an int, so the range is checked before the
  // cast. For example, 3000000000 exceeds the 32-bit maximum of 2147483647 and is refused instead
  // of being narrowed to a different number.
  if (clicks && *clicks >= std::numeric_limits<int>::min() && *clicks <= std::numeric_limits<int>::max()) {
    Constants::exterior_btn_tutorial_click = static_cast<int>(*clicks);
  } else {
    eng::Log::Warning("{0}: \"{1}\" is not an integer; {2} is kept", TypeName, exterior_btn_tutorial_click,
                      Constants::exterior_btn_tutorial_click);
  }
}

// ---------------------------------------------------------------------------------------------
// RemoteConfigForExtrathings
// ---------------------------------------------------------------------------------------------

void RemoteConfigForExtrathings::BeforeRemoteConfigFetch(Dictionary& dict) {
  AddDefault(dict, key, eng::ParamValue(false));
}

void RemoteConfigForExtrathings::AfterRemoteConfigFetch(Dictionary&) {
  const auto& config = ConfigManager<GameConfigSystem::GameConfig>::GetConfig();
  // Without a registered GameConfig there is no target, so this leaves before the key is read.
  if (!config) {
    eng::Log::Error("{0}: no GameConfig is registered; \"{1}\" is not applied", TypeName, key);
    return;
  }
  // The optional tells "no usable boolean" apart from a genuine false: a remote false is applied,
  // while an empty optional keeps the current setting.
  if (std::optional<bool> value = Service().GetBool(key)) {
    config->isExponentialCost = *value;
  } else {
    eng::Log::Warning("{0}: \"{1}\" is not true or false; {2} is kept", TypeName, key,
                      config->isExponentialCost ? "true" : "false");
  }
}

// ---------------------------------------------------------------------------------------------
// RemoteConfigGameValues
// ---------------------------------------------------------------------------------------------

void RemoteConfigGameValues::BeforeRemoteConfigFetch(Dictionary& dict) {
  // The default is the game's own home-values asset, so remote and built-in values share one
  // format and go through the same parser. If the asset is missing, the key is still registered,
  // with an empty text.
  std::optional<std::string> text = eng::Assets::LoadText(HomeDefinition::kHomeValuesAssetName);
  if (!text) {
    eng::Log::Error("{0}: the text asset \"{1}\" is missing; its default is empty", TypeName,
                    HomeDefinition::kHomeValuesAssetName);
  }
  AddDefault(dict, key, eng::ParamValue(text.value_or(std::string())));
}

void RemoteConfigGameValues::AfterRemoteConfigFetch(Dictionary&) {
  auto fail = [](const std::string& message) {
    eng::Log::Error("Remote config, Invalid Data \n{0}{1}", message, TypeName);
  };
  // All edits go to this copy; the live list stays untouched until the final assignment, so each
  // early return leaves it as it was.
  std::vector<HomeElement> copy = GameValues::GetCopy();
  if (copy.empty()) return fail("there is no home to update");
  // An unreadable record changes nothing; in a readable one each unfit entry is logged and skipped
  // while the others apply.
  std::string error;
  // Only the first home receives the record; further homes in the list pass through unchanged.
  if (!HomeValueUpdateRC::UpdateValuesFromJson(copy.front(), Service().GetString(key), &error)) return fail(error);
  // Replaces the whole list, so references or pointers to elements of the previous one must not be
  // held across this step.
  GameValues::finalHomeElements = std::move(copy);
}

// ---------------------------------------------------------------------------------------------
// RemoteConfigSettings
// ---------------------------------------------------------------------------------------------

void RemoteConfigSettings::BeforeRemoteConfigFetch(Dictionary& dict) {
  // Serialises a default-constructed record, so the default follows the struct's own initial
  // values and names its fields.
  AddDefault(dict, key, eng::ParamValue(eng::Json::ToJson(GameSettingScreenConfig{})));
}

void RemoteConfigSettings::AfterRemoteConfigFetch(Dictionary&) {
  std::string why;
  std::optional<GameSettingScreenConfig> record = ReadRemoteRecord<GameSettingScreenConfig>(key, &why);
  if (!record) {
    LogInvalidRemoteRecord(TypeName, key, why);
    return;
  }
  // Reached only with a readable record, so the four texts are replaced together or not at all.
  Constants::mail_subject = record->mail_subject;
  Constants::support_mail = record->support_mail;
  Constants::help_link = record->help_link;
  Constants::privacy_policy_link = record->privacy_policy_link;
}

// ---------------------------------------------------------------------------------------------
// The fixed registry
// ---------------------------------------------------------------------------------------------

std::vector<std::unique_ptr<IRemoteConfig>> MakeRemoteConfigAppliers() {
  // The order matters: it decides whose default wins for a shared key, and it matches the table in
  // the header. A new applier takes part only once it is added here.
  std::vector<std::unique_ptr<IRemoteConfig>> list;
  list.push_back(std::make_unique<RemoteConfigABTest>());
  list.push_back(std::make_unique<RemoteConfigAnimatedModel>());
  list.push_back(std::make_unique<RemoteConfigAutoCash>());
  list.push_back(std::make_unique<RemoteConfigFileDownload>());
  list.push_back(std::make_unique<RemoteConfigForExtrathings>());
  list.push_back(std::make_unique<RemoteConfigForMinigames>());
  list.push_back(std::make_unique<RemoteConfigForWoodGamegames>());
  list.push_back(std::make_unique<RemoteConfigGameDefaultSettings>());
  list.push_back(std::make_unique<RemoteConfigGameValues>());
  list.push_back(std::make_unique<RemoteConfigReward>());
  list.push_back(std::make_unique<RemoteConfigSettings>());
  list.push_back(std::make_unique<RemoteConfigStore>());
  list.push_back(std::make_unique<RemoteConfigTrivia>());
  list.push_back(std::make_unique<RemoteConfigWelcomeScreen>());
  return list;
}
