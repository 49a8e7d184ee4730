/*
 * Declares plain records whose member initialisers are their default values. The structs stand
 * alone: none refers to another, and GameConfig holds none of them. Each passes all its non-static
 * fields to DW_JSON_FIELDS, so a field that is added or renamed has to be changed in that list
 * too.
 */
#pragma once
// Tuning records that no feature reads today. They keep their remote-record shape so a future
// feature (offline upgrades, level-up rewards, the spin wheel, ...) can take them up unchanged.
#include <string>
#include <vector>

#include "platform/json/json_fields.h"

namespace GameConfigSystem {

struct UpgradesConfig {
  // 32400 seconds are 9 hours; the default time below, 3600 seconds, is one hour.
  float MAX_OFFLINE_ALLOWED_TIME_IN_SECOND_LIMIT = 32400.0f;
  float DEFAULT_OFFLINE_TIME = 3600.0f;
  float OFFLINE_TIME_UPGRADE_MUL = 0.01f;
  float OFFLINE_TIME_UPGRADE_COST_MUL = 0.9f;
  // A quarter, against the limit of 1.0 on the next line.
  float DEFAULT_OFFLINE_ENERGY = 0.25f;
  float MAX_OFFLINE_ENERGY_LIMIT = 1.0f;
  float MAX_OFFLINE_ENERGY_UPGRADE_MUL = 0.01f;
  float MAX_OFFLINE_ENERGY_UPGRADE_COST_MUL = 0.9f;
  float DEFAULT_MANUAL_CELL_MUL = 1.0f;
  float MANUAL_CELL_MUL_LIMIT = 5.0f;
  float MANUAL_CELL_MUL_UPGRADE_MUL = 0.01f;
  float MANUAL_CELL_MUL_UPGRADE_COST_MUL = 0.9f;

  DW_JSON_FIELDS(UpgradesConfig, MAX_OFFLINE_ALLOWED_TIME_IN_SECOND_LIMIT, DEFAULT_OFFLINE_TIME,
                 OFFLINE_TIME_UPGRADE_MUL, OFFLINE_TIME_UPGRADE_COST_MUL, DEFAULT_OFFLINE_ENERGY,
                 MAX_OFFLINE_ENERGY_LIMIT, MAX_OFFLINE_ENERGY_UPGRADE_MUL,
                 MAX_OFFLINE_ENERGY_UPGRADE_COST_MUL, DEFAULT_MANUAL_CELL_MUL, MANUAL_CELL_MUL_LIMIT,
                 MANUAL_CELL_MUL_UPGRADE_MUL, MANUAL_CELL_MUL_UPGRADE_COST_MUL)
};

// Overlaps with StoreData, the record that GameConfig does hold. The four time values are the same
// there, but the prices differ: 15, 45, 80, 150 here against 15, 50, 75, 100.
struct TimeTravelConfig {
  std::vector<int> TIME_TRAVEL_VALUE{1000, 5000, 12000, 30000};
  std::vector<int> TIME_TRAVEL_DIAMOND_PRICE{15, 45, 80, 150};
  int TIME_TRAVEL_VALUE_USING_AD = 300;

  DW_JSON_FIELDS(TimeTravelConfig, TIME_TRAVEL_VALUE, TIME_TRAVEL_DIAMOND_PRICE, TIME_TRAVEL_VALUE_USING_AD)
};

struct LevelUpMechanismConfig {
  // A static constant and absent from the field list below, so it is not one of the record's
  // values.
  static constexpr const char* KEY = "LEVEL_UP_SYSTEM";
  bool enable = true;
  bool interstitial_on_close = false;
  int lvl_interstitial_frequency = 120;
  float level_progression_time = 35.0f;
  float level_reward_sec = 150.0f;
  float level_reward_ad_mul = 3.0f;
  float level_reward_diamond_mul = 3.0f;
  int level_reward_diamond_cost = 3;

  DW_JSON_FIELDS(LevelUpMechanismConfig, enable, interstitial_on_close, lvl_interstitial_frequency,
                 level_progression_time, level_reward_sec, level_reward_ad_mul, level_reward_diamond_mul,
                 level_reward_diamond_cost)
};

struct SpinConfig {
  // Eight numbers in one string, joined by hyphens; the record does not split them, so that is
  // left to whoever reads it.
  std::string SPIN_VALUES = "3-200-1-30-60-8-120-60";
  int FREE_SPIN_COUNT = 3;
  // 86400 seconds are 24 * 60 * 60, one day.
  int GET_FREE_SPIN_TIME_SPAN_IN_SECOND = 86400;
  int SPEND_DIAMOND_FOR_SPIN = 10;

  DW_JSON_FIELDS(SpinConfig, SPIN_VALUES, FREE_SPIN_COUNT, GET_FREE_SPIN_TIME_SPAN_IN_SECOND,
                 SPEND_DIAMOND_FOR_SPIN)
};

struct Speed2xConfig {
  bool enable = true;
  int increase_timer_value_by_for_2x = 160;

  DW_JSON_FIELDS(Speed2xConfig, enable, increase_timer_value_by_for_2x)
};

struct ExtraValuesConfig {
  float levelUpPopupClaimBtnDelay = 0.0f;
  // As factors, the two values of 1 leave whatever they multiply unchanged.
  float globalCostMultiplierForPart = 1.0f;
  float globalEarnMultiplierForPart = 1.0f;

  DW_JSON_FIELDS(ExtraValuesConfig, levelUpPopupClaimBtnDelay, globalCostMultiplierForPart,
                 globalEarnMultiplierForPart)
};

// Separate from StoreData in spite of the similar name; StoreData has its own diamondsUsingAd,
// with a default of 5 instead of 3.
struct StoreConfig {
  int DIAMONDS_GET_VALUE_USING_AD = 3;

  DW_JSON_FIELDS(StoreConfig, DIAMONDS_GET_VALUE_USING_AD)
};

}  // namespace GameConfigSystem
