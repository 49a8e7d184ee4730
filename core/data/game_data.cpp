/*
 * Maps each saved property to one DataManager key, with the fallback for a missing value chosen in
 * the getter. The multiplier list works differently: it lives in memory between Load and Save, so
 * a change to the vector reaches the store only when Save runs. Two fallbacks are taken from the
 * registered GameConfig through DefaultSettings, and the two last-played times fall back to a date
 * worked out by OneYearBefore.
 */
#include "core/data/game_data.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "core/config/config_manager.h"
#include "core/config/game_config.h"
#include "core/data/data_manager.h"
#include "core/util/game_utility.h"
#include "platform/log/log.h"
#include "platform/time/clock.h"

using MyCurrency::IdleCurrency;

namespace {

constexpr int kStartingCash = 200000;

GameConfigSystem::GameDefaultSettings DefaultSettings() {
  const auto& config = ConfigManager<GameConfigSystem::GameConfig>::GetConfig();
  if (config) return config->gameDefaultSettings;
  // The flag lasts for the whole run, so getters that are read over and over before a config
  // exists log the error once instead of on each read.
  static bool reported = false;
  if (!reported) {
    reported = true;
    eng::Log::Error("GameData: no GameConfig is registered yet; the compiled starting values are used");
  }
  return {};
}

}  // namespace

// ---------------------------------------------------------------- the multiplier list

void GameData::Load() {
  // Clearing first means the early return below also leaves an empty list. Records changed in
  // memory but not yet saved are dropped by a Load.
  earingMultiplyPowers.clear();
  std::string text = DataManager::GetString(kEaringMultiplyPowerKey);
  // Nothing saved is a normal first start, so it leaves before the parser and is not reported as
  // unreadable.
  if (text.empty()) return;
  try {
    earingMultiplyPowers = GameUtility::JSONHelper::FromJsonList<EaringMultiplyPower>(text);
  } catch (const std::exception& e) {
    // The raw text is handed over along with the reason, because the next successful Save replaces
    // what this key holds.
    DataManager::ReportUnreadable(kEaringMultiplyPowerKey, text, "multiplier list", e.what());
    earingMultiplyPowers.clear();
  }
}

// Failure arrives in two ways, a false from SetString or an exception while the text is built or
// stored. Both are logged and end in the final return false, and neither touches the vector.
bool GameData::Save() {
  try {
    if (DataManager::SetString(kEaringMultiplyPowerKey,
                               GameUtility::JSONHelper::ToJsonList(earingMultiplyPowers))) {
      return true;
    }
    eng::Log::Error("GameData: the multiplier list could not be saved; {0} record(s) stay in memory",
                    earingMultiplyPowers.size());
  } catch (const std::exception& e) {
    eng::Log::Error("GameData: saving the multiplier list failed ({0}); {1} record(s) stay in memory",
                    e.what(), earingMultiplyPowers.size());
  }
  return false;
}

// ---------------------------------------------------------------- properties

IdleCurrency GameData::CurrentUnits() const {
  return DataManager::GetIdleCurrency("CurrentUnits", IdleCurrency(kStartingCash));
}
void GameData::SetCurrentUnits(const IdleCurrency& value) {
  DataManager::SetIdleCurrency("CurrentUnits", value);
}

IdleCurrency GameData::CurrentUnitsGeneratedPerSecond() const {
  if (!DataManager::HasKey("CurrentUnitsGeneratedPerSecond")) {
    return IdleCurrency(DefaultSettings().defaultCoinPerSec);
  }
  // The fallback argument is evaluated even when the key exists, so this path looks up the config
  // too and can trigger the one-time error.
  return DataManager::GetIdleCurrency("CurrentUnitsGeneratedPerSecond",
                                      IdleCurrency(DefaultSettings().defaultCoinPerSec));
}
void GameData::SetCurrentUnitsGeneratedPerSecond(const IdleCurrency& value) {
  DataManager::SetIdleCurrency("CurrentUnitsGeneratedPerSecond", value);
}

float GameData::CurrentDiamonds() const {
  if (!DataManager::HasKey("CurrentDiamonds")) return static_cast<float>(DefaultSettings().defaultDiamonds);
  return DataManager::GetFloat("CurrentDiamonds", static_cast<float>(DefaultSettings().defaultDiamonds));
}
void GameData::SetCurrentDiamonds(float value) { DataManager::SetFloat("CurrentDiamonds", value); }

float GameData::CurrentKeys() const { return DataManager::GetFloat("CurrentKeys", 0.0f); }
void GameData::SetCurrentKeys(float value) { DataManager::SetFloat("CurrentKeys", value); }

int GameData::CurrentMultiplier() const { return DataManager::GetInt("CurrentMultiplier", 10); }
void GameData::SetCurrentMultiplier(int value) { DataManager::SetInt("CurrentMultiplier", value); }

int GameData::CurrentSelectedRoom() const { return DataManager::GetInt("CurrentSelectedRoom", -1); }
void GameData::SetCurrentSelectedRoom(int value) { DataManager::SetInt("CurrentSelectedRoom", value); }

int GameData::CurrentSelectedHome() const { return DataManager::GetInt("CurrentSelectedHome", 0); }
void GameData::SetCurrentSelectedHome(int value) { DataManager::SetInt("CurrentSelectedHome", value); }

int GameData::totalClickCount() const { return DataManager::GetInt("totalClickCount", -1); }
void GameData::SetTotalClickCount(int value) { DataManager::SetInt("totalClickCount", value); }

// No fallback is passed, so DataManager's own default for a missing date applies, unlike the two
// last-played times below.
eng::DateTime GameData::OfflineTime() const { return DataManager::GetDate("OfflineTime"); }
void GameData::SetOfflineTime(const eng::DateTime& value) { DataManager::SetDate("OfflineTime", value); }

eng::DateTime GameData::LastChorsePlayedTime() const {
  // The fallback is worked out from the clock on each call. Until a time is saved, the result
  // moves forward with the present and stays a year behind it.
  return DataManager::GetDate("LastChorsePlayedTime", OneYearBefore(eng::Clock::Now()));
}
void GameData::SetLastChorsePlayedTime(const eng::DateTime& value) {
  DataManager::SetDate("LastChorsePlayedTime", value);
}

eng::DateTime GameData::LastWoodCutterPlayedTime() const {
  return DataManager::GetDate("LastWoodCutterPlayedTime", OneYearBefore(eng::Clock::Now()));
}
void GameData::SetLastWoodCutterPlayedTime(const eng::DateTime& value) {
  DataManager::SetDate("LastWoodCutterPlayedTime", value);
}

int GameData::totalChorseClickedCount() const { return DataManager::GetInt("totalChorseClickedCount", 0); }
void GameData::SetTotalChorseClickedCount(int value) {
  DataManager::SetInt("totalChorseClickedCount", value);
}

int GameData::totalChorsePlayedCount() const { return DataManager::GetInt("totalChorsePlayedCount", 0); }
void GameData::SetTotalChorsePlayedCount(int value) { DataManager::SetInt("totalChorsePlayedCount", value); }

// Rebuilds the date in the previous year and then adds the time of day back. For 29 February 2024
// at 15:30 the year becomes 2023, the day is cut to 28, and the result is 28 February 2023 at
// 15:30.
eng::DateTime GameData::OneYearBefore(const eng::DateTime& date) {
  // Year 1 stays year 1, so the constructor below is not given year 0.
  const int year = date.Year() > 1 ? date.Year() - 1 : 1;
  const int month = date.Month();
  // The month length has to come from the new year, not from the date passed in; 2024 would allow
  // day 29, which February 2023 lacks.
  const int day = std::min(date.Day(), eng::DateTime::DaysInMonth(year, month));
  const eng::DateTime midnight(year, month, day);
  // Keep the time of day to the tick.
  return midnight + (date - date.Date());
}
