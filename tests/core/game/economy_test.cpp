// The income loop, the away-earnings decision, the rewarded-advertisement gateway, time travel and cash.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/data_manager.h"
#include "platform/time/clock.h"
#include "tests/core/game/house_fixture.h"
#include "ui/popups/popup_extensions.h"

using house_test::HouseFixture;
using house_test::SmallHome;
using MyCurrency::IdleCurrency;
using Power = GameData::EaringMultiplyPower;

namespace {

// Amounts are compared as numbers: sums of amounts may differ from the literal in the last bit.
double Cash(GameData& data) { return static_cast<double>(data.CurrentUnits()); }

}  // namespace

// Each record holds a name, the seconds left and a factor. Factors are added, not multiplied: 2
// and 3 make 5, so 100 becomes 110. A sum below 1, here 0 + -1, is raised to 1, and an expired
// factor of 4 is ignored; both leave the plain income, 102.
TEST_F(HouseFixture, AnIncomeTickPaysTheIncomeTimesTheSumOfTheLiveFactors) {
  struct Case {
    const char* name;
    std::vector<Power> powers;
    int times;
  };
  const Case cases[] = {
      {"none", {}, 1},
      {"factors 2 and 3", {{"a", 10, 2}, {"b", 10, 3}}, 5},
      {"factors summing below 1", {{"a", 10, 0}, {"b", 10, -1}}, 1},
      {"an expired record pays nothing", {{"a", 0, 4}}, 1},
  };
  LoadAndStart({SmallHome()});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The game is loaded once for all rows, so income, cash and records are set anew for each.
    Data().SetCurrentUnitsGeneratedPerSecond(IdleCurrency(2));
    Data().SetCurrentUnits(IdleCurrency(100));
    Data().earingMultiplyPowers = c.powers;
    gm->IncomeTick();
    EXPECT_DOUBLE_EQ(Cash(Data()), 100 + 2 * c.times);
  }
}

// With 1 second left, the first tick pays 2 x 2 = 4 and brings the timer to 0 but keeps the
// record. The second pays the plain 2, making 6, and removes it.
TEST_F(HouseFixture, ARecordPaysItsLastSecondAndIsRemovedOnTheNextTick) {
  LoadAndStart({SmallHome()});
  int ticks = 0;
  gm->gameloopPerSec += [&ticks] { ++ticks; };
  Data().SetCurrentUnitsGeneratedPerSecond(IdleCurrency(2));
  Data().SetCurrentUnits(IdleCurrency(0));
  Data().earingMultiplyPowers = {{"ad", 1, 2}};
  // Stores the record while it is still live. Only then does the empty list loaded at the end
  // prove that the removal was saved too.
  Data().Save();

  gm->IncomeTick();
  EXPECT_DOUBLE_EQ(Cash(Data()), 4);
  ASSERT_EQ(Data().earingMultiplyPowers.size(), 1u);
  EXPECT_EQ(Data().earingMultiplyPowers[0].timer, 0);
  EXPECT_FALSE(log.Contains("Power Removed"));

  gm->IncomeTick();
  EXPECT_DOUBLE_EQ(Cash(Data()), 6);
  EXPECT_TRUE(Data().earingMultiplyPowers.empty());
  EXPECT_TRUE(Data().earingMultiplyPowersToRemove.empty());
  EXPECT_TRUE(log.Contains("Power Removed 2X | 0 sec"));
  // A second GameData reads the stored state, independent of the one the game is using.
  GameData saved;
  saved.Load();
  EXPECT_TRUE(saved.earingMultiplyPowers.empty());
  EXPECT_EQ(ticks, 2);
}

// Driven by engine time instead of direct calls: five seconds at 3 per second give 15.
TEST_F(HouseFixture, TheLoopPaysOnceASecond) {
  LoadAndStart({SmallHome()});
  Data().SetCurrentUnitsGeneratedPerSecond(IdleCurrency(3));
  Data().SetCurrentUnits(IdleCurrency(0));
  int ticks = 0;
  gm->gameloopPerSec += [&ticks] { ++ticks; };
  harness.RunSeconds(5.0);
  EXPECT_EQ(ticks, 5);
  EXPECT_DOUBLE_EQ(Cash(Data()), 15);
}

TEST_F(HouseFixture, TheWelcomeBackIsOfferedOnlyAfterAGenuineAbsence) {
  struct Case {
    const char* name;
    double away;
    bool popup;
    bool miniGame;
    bool adShown;
    bool offered;
  };
  // The rows run in order within one game, and the last depends on the one before it: an absence
  // excused by an advertisement must not excuse the next.
  const Case cases[] = {
      {"5 s", 5.0, false, false, false, false},
      {"11 s", 11.0, false, false, false, true},
      {"11 s behind a popup", 11.0, true, false, false, false},
      {"11 s during a mini-game", 11.0, false, true, false, false},
      {"11 s after a full-screen advertisement", 11.0, false, false, true, false},
      // The advertisement's flags were cleared by the check before.
      {"the next genuine 11 s", 11.0, false, false, false, true},
  };
  LoadAndStart({SmallHome()});
  int offers = 0;
  gm->hooks.displayWelcomeBack = [&offers](eng::TimeSpan) { ++offers; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    offers = 0;
    if (c.popup) PopupExtensions::DisplayAutoDestroyPopup("Ad not available");
    GameManager::IsMiniGameActive = c.miniGame;
    ads->adsRelatedValues.isFSADDisplayed = c.adShown;
    // The clock moves only while the engine is paused, so the time counts as absence. The short
    // run after resuming gives the check time to act.
    harness.GetEngine().SetPaused(true);
    harness.AdvanceClock(c.away);
    harness.GetEngine().SetPaused(false);
    harness.RunSeconds(0.3);
    EXPECT_EQ(offers, c.offered ? 1 : 0);
    EXPECT_FALSE(ads->adsRelatedValues.isFSADDisplayed);
    if (c.popup) {
      // Closed and given time to go, or it would also suppress the offers of the rows that follow.
      Popup("general")->Hide();
      harness.RunSeconds(0.3);
    }
    // A static flag: left set, it would carry over into later rows and tests.
    GameManager::IsMiniGameActive = false;
  }
  EXPECT_TRUE(log.Contains("Game come from background due to ad"));
}

// The count crosses the pause in storage. Pausing writes it out and zeroes the field; resuming
// reports the stored value and zeroes that as well.
TEST_F(HouseFixture, ClicksOfASessionAreReportedAtTheNextResumeOnlyWhenThereWereAny) {
  LoadAndStart({SmallHome()});
  harness.GetEngine().SetPaused(true);
  harness.GetEngine().SetPaused(false);
  EXPECT_THAT(EventNames(), testing::Not(testing::Contains("click_per_session")));

  gm->PlayButtonClickedSound();
  gm->PlayButtonClickedSound();
  harness.GetEngine().SetPaused(true);
  EXPECT_EQ(gm->totalClickPerSession, 0);
  // The default of -1 tells a missing key from a stored 0, which matters for the last check.
  EXPECT_EQ(DataManager::GetInt(GameManager::kTotalClickPerSessionKey, -1), 2);
  harness.GetEngine().SetPaused(false);
  EXPECT_EQ(LastParameter("click_per_session"), "2");
  EXPECT_TRUE(log.Contains("click_per_session 2"));
  EXPECT_EQ(DataManager::GetInt(GameManager::kTotalClickPerSessionKey, -1), 0);
}

TEST_F(HouseFixture, DisplayAdAnswersAtOnceWhenNothingIsReadyAndOnceForAGrant) {
  LoadAndStart({SmallHome()});
  std::vector<std::string> answers;
  // Makes a callback that records its own name with the result, so the list shows which request
  // was answered as well as how.
  auto answer = [&answers](std::string who) {
    return [&answers, who](bool granted) { answers.push_back(who + (granted ? " true" : " false")); };
  };

  gm->DisplayAd(answer("unready"));
  EXPECT_THAT(answers, testing::ElementsAre("unready false"));
  EXPECT_EQ(ads->rewardShows, 0);

  ads->ready = true;
  gm->DisplayAd(answer("first"));
  gm->DisplayAd(answer("second"));  // the one slot: the first request is dropped
  // Both requests reached the advertisement service, though only the later one still has a
  // callback waiting.
  EXPECT_EQ(ads->rewardShows, 2);
  ads->Grant();
  ads->Grant();  // nothing waits any more
  EXPECT_THAT(answers, testing::ElementsAre("unready false", "second true"));

  // Closed without the reward: no answer at all.
  gm->DisplayAd(answer("closed"));
  // Closing sends no false: a caller must not wait for an answer to every request it makes.
  ads->OnRVClosed();
  EXPECT_EQ(answers.size(), 2u);
}

// The amount is fixed at the offer: 2 x 3600 = 7200. The income then rises to 50, which would give
// 180000 if it were worked out on confirming.
TEST_F(HouseFixture, TimeTravelPaysTheIncomeOfItsSecondsAsItWasWhenOffered) {
  LoadAndStart({SmallHome()});
  std::string shown;
  int shownSeconds = 0;
  std::function<void()> confirm;
  int hidden = 0;
  int done = 0;
  // Stands in for the popup and keeps the pay callback, so the test decides when the player
  // confirms.
  gm->hooks.displayTimeTravel = [&](const std::string& amount, int seconds, std::function<void()> pay) {
    shown = amount;
    shownSeconds = seconds;
    confirm = std::move(pay);
  };
  gm->hooks.hideTimeTravel = [&hidden] { ++hidden; };
  Data().SetCurrentUnitsGeneratedPerSecond(IdleCurrency(2));
  Data().SetCurrentUnits(IdleCurrency(0));

  gm->DoTimeTravel(3600, [&done] { ++done; });
  EXPECT_EQ(shown, IdleCurrency(7200).ToStringInCurrency());
  EXPECT_EQ(shownSeconds, 3600);
  EXPECT_DOUBLE_EQ(Cash(Data()), 0);
  Data().SetCurrentUnitsGeneratedPerSecond(IdleCurrency(50));
  // Calling an empty std::function would throw, so the test stops here if no callback was handed
  // over.
  ASSERT_TRUE(confirm);
  confirm();
  EXPECT_DOUBLE_EQ(Cash(Data()), 7200);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(done, 1);
}

TEST_F(HouseFixture, CashRewards) {
  LoadAndStart({SmallHome()});
  Data().SetCurrentUnitsGeneratedPerSecond(IdleCurrency(4));
  Data().SetCurrentUnits(IdleCurrency(10));
  // Only computes 4 x 2.5 = 10 and pays nothing, as the total of 15 below confirms.
  EXPECT_DOUBLE_EQ(static_cast<double>(gm->GetCoinOfTime(2.5f)), 10.0);
  gm->AddCoin(IdleCurrency(5));
  // Read from storage without a Save() in the test, so AddCoin must have written the new amount
  // itself.
  EXPECT_DOUBLE_EQ(static_cast<double>(DataManager::GetIdleCurrency("CurrentUnits")), 15.0);
}
