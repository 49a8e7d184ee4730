/*
 * Checks the saved game state: its defaults on an empty store, the keys its setters write, and the
 * list of multipliers that is loaded and saved as one JSON text. Single properties go straight to
 * the store through DataManager, whereas the multiplier list lives in memory until Save and is
 * replaced by Load. Some defaults come from the registered GameConfig and the dates come from the
 * clock, both set up by the fixture. The last test swaps in a store that refuses text writes to
 * see what a failed save leaves behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/data/data_manager.h"
#include "core/data/data_manager_extension.h"
#include "core/data/game_data.h"
#include "core/data/game_settings.h"
#include "platform/log/log.h"
#include "platform/prefs/sqlite_prefs_store.h"
#include "tests/core/data/store_fixture.h"

using MyCurrency::IdleCurrency;

namespace {

using GameDataTest = StoreFixture;

TEST_F(GameDataTest, FreshStoreReadsTheDocumentedDefaults) {
  const GameData data;
  // A mantissa of 0.2 with exponent 6 is 200000, shown as "200K".
  EXPECT_TRUE(data.CurrentUnits().Equals(IdleCurrency(0.2, 6)));
  EXPECT_EQ(data.CurrentUnits().ToString(), "200K");
  EXPECT_TRUE(data.CurrentUnitsGeneratedPerSecond().Equals(IdleCurrency(0.1, 1)));
  EXPECT_FLOAT_EQ(data.CurrentDiamonds(), 50.0f);
  EXPECT_FLOAT_EQ(data.CurrentKeys(), 0.0f);
  EXPECT_EQ(data.CurrentMultiplier(), 10);
  EXPECT_EQ(data.CurrentSelectedRoom(), -1);
  EXPECT_EQ(data.CurrentSelectedHome(), 0);
  EXPECT_EQ(data.totalClickCount(), -1);
  EXPECT_EQ(data.totalChorseClickedCount(), 0);
  EXPECT_EQ(data.totalChorsePlayedCount(), 0);
  EXPECT_EQ(data.OfflineTime(), now);
  // The default dates lie one year before the fixture's time. They keep the 750 milliseconds
  // because they have not passed through the stored text, which has no fractions.
  EXPECT_EQ(data.LastChorsePlayedTime(), eng::DateTime(2023, 3, 5, 14, 7, 9, 750));
  EXPECT_EQ(data.LastWoodCutterPlayedTime(), eng::DateTime(2023, 3, 5, 14, 7, 9, 750));

  const GameSettings settings;
  EXPECT_TRUE(settings.IsSoundOn() && settings.IsMusicOn() && settings.IsHapticOn());
  EXPECT_EQ(DataManagerExtension::COIN(), 0);
  EXPECT_TRUE(DataManagerExtension::SOUND() && DataManagerExtension::MUSIC() &&
              DataManagerExtension::HAPTIC());

  // Reading writes nothing.
  EXPECT_FALSE(Store().HasKey("CurrentUnits"));
  EXPECT_FALSE(Store().HasKey("OfflineTime"));
}

TEST_F(GameDataTest, DefaultsFollowTheRegisteredConfig) {
  auto config = std::make_shared<GameConfigSystem::GameConfig>();
  config->gameDefaultSettings.defaultDiamonds = 7;
  config->gameDefaultSettings.defaultCoinPerSec = 250;
  // This takes the place of the config registered by the fixture, so 7 diamonds are read instead
  // of 50.
  ConfigManager<GameConfigSystem::GameConfig>::AddConfig(config);
  const GameData data;
  EXPECT_FLOAT_EQ(data.CurrentDiamonds(), 7.0f);
  // 250 is normalised to a mantissa of 0.25 with exponent 3.
  EXPECT_TRUE(data.CurrentUnitsGeneratedPerSecond().Equals(IdleCurrency(0.25, 3)));
  // The starting cash is a constant of the saved game, not the config's defaultCoin.
  config->gameDefaultSettings.defaultCoin = 5;
  EXPECT_TRUE(data.CurrentUnits().Equals(IdleCurrency(0.2, 6)));
}

TEST_F(GameDataTest, PropertiesWriteTheirKeysAtOnce) {
  GameData data;
  data.SetCurrentUnits(IdleCurrency(0.5, 3));
  data.SetCurrentDiamonds(12.5f);
  data.SetLastChorsePlayedTime(now);
  GameSettings settings;
  settings.SetIsSoundOn(false);
  // The store is read directly and without a call to Save, which shows that the setters do not
  // wait for one.
  EXPECT_EQ(Store().GetString("CurrentUnits", ""), "0.5-3");
  EXPECT_FLOAT_EQ(Store().GetFloat("CurrentDiamonds", 0), 12.5f);
  EXPECT_EQ(Store().GetString("LastChorsePlayedTime", ""), "03/05/2024 14:07:09");
  EXPECT_EQ(Store().GetInt("IsSoundOn", -1), 0);
  // A stored 2 is not 1, so the setting reads as off even though its default is on.
  Store().SetInt("IsMusicOn", 2);
  EXPECT_FALSE(settings.IsMusicOn());
}

TEST_F(GameDataTest, UnreadableCashReadsAsStartingCashAndStaysStored) {
  eng::LogCapture cap;
  // The separator is there but the exponent is not a number, so the parser reports a fault that
  // the property turns into the starting cash.
  Store().SetString("CurrentUnits", "1.5-x");
  const GameData data;
  EXPECT_TRUE(data.CurrentUnits().Equals(IdleCurrency(0.2, 6)));
  EXPECT_EQ(Store().GetString("CurrentUnits", ""), "1.5-x");
  EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, "\"CurrentUnits\" holds an unreadable amount text"));
}

TEST_F(GameDataTest, OneYearBeforeClampsLeapDays) {
  // 2023 has no 29 February, so the day is cut back to the 28th and the time of day is kept. The
  // other direction is not stretched: 28 February 2025 gives the 28th, although 2024 has a 29th.
  EXPECT_EQ(GameData::OneYearBefore(eng::DateTime(2024, 2, 29, 8, 30, 0)),
            eng::DateTime(2023, 2, 28, 8, 30, 0));
  EXPECT_EQ(GameData::OneYearBefore(eng::DateTime(2025, 2, 28)), eng::DateTime(2024, 2, 28));
}

TEST_F(GameDataTest, MultiplierListRoundTripsInTheItemsWrapper) {
  GameData data;
  // Loading from a store without the key is not an error and leaves the list empty.
  data.Load();
  EXPECT_TRUE(data.earingMultiplyPowers.empty());
  ASSERT_TRUE(data.Save());
  // An empty list is still written, as the wrapper object with an empty array, so saving after the
  // last entry is removed would clear the stored list.
  EXPECT_EQ(Store().GetString("EaringMultiplyPower", ""), R"({"Items":[]})");

  data.earingMultiplyPowers.push_back({"x2", 300, 2});
  ASSERT_TRUE(data.Save());
  EXPECT_EQ(Store().GetString("EaringMultiplyPower", ""),
            R"({"Items":[{"id":"x2","timer":300,"multiplay":2}]})");

  // A second object starts without the entry, so what it holds after Load can only have come from
  // the store.
  GameData reloaded;
  reloaded.Load();
  ASSERT_EQ(reloaded.earingMultiplyPowers.size(), 1u);
  EXPECT_EQ(reloaded.earingMultiplyPowers[0].id, "x2");
  EXPECT_EQ(reloaded.earingMultiplyPowers[0].timer, 300);
  EXPECT_EQ(reloaded.earingMultiplyPowers[0].multiplay, 2);
}

TEST_F(GameDataTest, UnreadableMultiplierListLoadsEmptyAndIsKeptAside) {
  eng::LogCapture cap;
  // The timer is text where a number is needed. One bad field makes the whole list unreadable, and
  // the valid id is not loaded on its own.
  Store().SetString("EaringMultiplyPower", R"({"Items":[{"id":"x2","timer":"soon"}]})");
  GameData data;
  // An entry already in memory shows that a failed Load empties the list instead of leaving old
  // data that could pass for loaded data.
  data.earingMultiplyPowers.push_back({"stale", 1, 1});
  data.Load();
  EXPECT_TRUE(data.earingMultiplyPowers.empty());
  EXPECT_EQ(Store().GetString("EaringMultiplyPower.unreadable", ""),
            R"({"Items":[{"id":"x2","timer":"soon"}]})");
  EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, "unreadable multiplier list"));
}

// A store whose text writes fail, as a full disk would make them.
class RefusingStore final : public eng::PrefsStore {
 public:
  int GetInt(std::string_view k, int d) override { return inner_->GetInt(k, d); }
  float GetFloat(std::string_view k, float d) override { return inner_->GetFloat(k, d); }
  std::string GetString(std::string_view k, std::string_view d) override { return inner_->GetString(k, d); }
  bool SetInt(std::string_view k, int v) override { return inner_->SetInt(k, v); }
  bool SetFloat(std::string_view k, float v) override { return inner_->SetFloat(k, v); }
  // Refuses before reaching the inner store, so nothing is written. Int and float writes still go
  // through, which limits the failure to texts such as the JSON list.
  bool SetString(std::string_view, std::string_view) override { return false; }
  bool HasKey(std::string_view k) override { return inner_->HasKey(k); }
  std::optional<eng::PrefType> TypeOf(std::string_view k) override { return inner_->TypeOf(k); }
  bool DeleteKey(std::string_view k) override { return inner_->DeleteKey(k); }
  bool DeleteAll() override { return inner_->DeleteAll(); }
  // Reports success, so a false result from GameData::Save must come from the refused text write
  // and not from this step.
  bool Save() override { return true; }
  bool Checkpoint() override { return true; }
  void Close() override { inner_->Close(); }
  bool IsPersistent() const override { return false; }

 private:
  // The real in-memory store behind the forwarded calls, owned here and separate from the one the
  // fixture had in use.
  std::unique_ptr<eng::SqlitePrefsStore> inner_ = eng::SqlitePrefsStore::OpenMemory();
};

TEST_F(GameDataTest, FailedSaveKeepsTheListInMemory) {
  // The replacement must be in place before Save is called. The fixture's TearDown resets the
  // current store, so later tests do not see this one.
  eng::Prefs::SetCurrent(std::make_unique<RefusingStore>());
  eng::LogCapture cap;
  GameData data;
  data.earingMultiplyPowers.push_back({"x2", 300, 2});
  // The caller learns of the failure from the return value, and the entry must still be in memory
  // so that a later Save can try again.
  EXPECT_FALSE(data.Save());
  ASSERT_EQ(data.earingMultiplyPowers.size(), 1u);
  EXPECT_EQ(data.earingMultiplyPowers[0].id, "x2");
  EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, "1 record(s) stay in memory"));
}

}  // namespace
