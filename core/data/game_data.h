#pragma once
// The house coordinator's saved game. Every property reads its key when read and writes it at once
// when set; nothing is cached. Setters are named Set + the property's name with a capital first letter.
//
// The defaults of CurrentUnitsGeneratedPerSecond and CurrentDiamonds come from the GameConfig
// registered in ConfigManager at the moment of reading (remote configuration can change what a first
// start sees). Read before any is registered, they log an error once and use the compiled defaults.
#include <string>
#include <vector>

#include "core/currency/idle_currency.h"
#include "platform/json/json_fields.h"
#include "platform/time/date_time.h"

class GameData {
 public:
  // A timed earning multiplier; these field names are the keys of its saved text.
  struct EaringMultiplyPower {
    std::string id;
    int timer = 0;      // seconds left
    int multiplay = 0;  // the factor

    DW_JSON_FIELDS(EaringMultiplyPower, id, timer, multiplay)
  };

  static constexpr const char* kEaringMultiplyPowerKey = "EaringMultiplyPower";

  // The active multipliers: read by Load, written by Save.
  std::vector<EaringMultiplyPower> earingMultiplyPowers;
  // The income loop's working list of the records that expired this tick; never stored.
  std::vector<EaringMultiplyPower> earingMultiplyPowersToRemove;

  // Reads the multiplier list. Nothing stored gives an empty list; an unreadable text is logged, kept
  // under "EaringMultiplyPower.unreadable", and gives an empty list.
  void Load();
  // Writes the multiplier list in the {"Items":[...]} wrapper. When the write fails the list stays as
  // it is in memory (and is logged), so the next save can still store it.
  bool Save();

  // Cash. Absent: 200000.
  MyCurrency::IdleCurrency CurrentUnits() const;
  void SetCurrentUnits(const MyCurrency::IdleCurrency& value);
  // Income per second. Absent: gameDefaultSettings.defaultCoinPerSec.
  MyCurrency::IdleCurrency CurrentUnitsGeneratedPerSecond() const;
  void SetCurrentUnitsGeneratedPerSecond(const MyCurrency::IdleCurrency& value);
  // Absent: gameDefaultSettings.defaultDiamonds.
  float CurrentDiamonds() const;
  void SetCurrentDiamonds(float value);
  float CurrentKeys() const;  // absent: 0
  void SetCurrentKeys(float value);
  int CurrentMultiplier() const;  // units bought per tap; absent: 10
  void SetCurrentMultiplier(int value);
  int CurrentSelectedRoom() const;  // absent: -1
  void SetCurrentSelectedRoom(int value);
  int CurrentSelectedHome() const;  // absent: 0
  void SetCurrentSelectedHome(int value);
  int totalClickCount() const;  // absent: -1, so the first click ever counts as 0
  void SetTotalClickCount(int value);
  eng::DateTime OfflineTime() const;  // when the game was last left; absent: now
  void SetOfflineTime(const eng::DateTime& value);
  eng::DateTime LastChorsePlayedTime() const;  // absent: now minus one calendar year
  void SetLastChorsePlayedTime(const eng::DateTime& value);
  eng::DateTime LastWoodCutterPlayedTime() const;  // absent: now minus one calendar year
  void SetLastWoodCutterPlayedTime(const eng::DateTime& value);
  int totalChorseClickedCount() const;  // absent: 0
  void SetTotalChorseClickedCount(int value);
  int totalChorsePlayedCount() const;  // absent: 0
  void SetTotalChorsePlayedCount(int value);

  // The same date one calendar year earlier; 29 February becomes 28 February.
  static eng::DateTime OneYearBefore(const eng::DateTime& date);
};
