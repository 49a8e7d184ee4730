// The income loop, pause and resume, the away-earnings decision, the rewarded-advertisement gateway, time
// travel and cash rewards.
#include <cmath>
#include <utility>

#include "core/data/data_manager.h"
#include "core/game/game_manager.h"
#include "platform/log/log.h"
#include "platform/time/clock.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "ui/popups/popup_manager.h"

using MyCurrency::IdleCurrency;

// ================================================================== cash

void GameManager::AddCoin(const IdleCurrency& coin) {
  // Every cash gain in this file other than the income tick goes through here. The sum is written
  // back through the setter, not added in place.
  gameData->SetCurrentUnits(gameData->CurrentUnits() + coin);
}

IdleCurrency GameManager::GetCoinOfTime(float sec) const {
  // This is the base rate: the timed multipliers count only in IncomeTick. At 50 per second, 60
  // seconds give 3000 even while a x2 is running.
  return gameData->CurrentUnitsGeneratedPerSecond() * sec;
}

void GameManager::DoTimeTravel(int sec, std::function<void()> onDone) {
  // The payout is fixed now: an income that changes while the screen is open does not change it.
  const IdleCurrency total = gameData->CurrentUnitsGeneratedPerSecond() * sec;
  // Without the screen nothing is paid and onDone is not called.
  if (!hooks.displayTimeTravel) {
    eng::Log::Warning("GameManager: no time-travel screen in this house; {0} s not offered", sec);
    return;
  }
  // The screen keeps the callback and may outlast this object, so the callback holds a checked
  // reference instead of a bare this.
  eng::Ref<GameManager> self(this);
  hooks.displayTimeTravel(total.ToStringInCurrency(), sec, [self, total, onDone = std::move(onDone)] {
    if (!self) return;
    self->PlayHaptic(HapticImpact::Light);
    self->PlayButtonClickedSound();
    self->DisplayCashCollectionParticles();
    // The cash is added before the screen is hidden and onDone runs, so onDone already sees the
    // new balance.
    self->AddCoin(total);
    if (self->hooks.hideTimeTravel) self->hooks.hideTimeTravel();
    if (onDone) onDone();
  });
}

// ================================================================== rewarded advertisements

void GameManager::DisplayAd(std::function<void(bool)> result) {
  AdsManager* ads = AdsManager::instance.Get();
  const bool ready = ads && ads->HasRewardAdAvailable();
  // One slot: a callback of an earlier request that is still waiting is dropped here.
  if (ads) ads->onRewardDone = nullptr;
  if (!ready) {
    if (result) result(false);
    return;
  }
  ads->onRewardDone = [result = std::move(result)](int) {
    if (AdsManager* live = AdsManager::instance.Get()) live->onRewardDone = nullptr;
    if (result) result(true);
  };
  // The handler is stored first, so a reward reported during this call still finds it.
  ads->DisplayRewardAd();
}

// ================================================================== the income loop

eng::Routine GameManager::GameLoop() {
  // The first income arrives one frame and one second after the loop starts.
  co_await eng::NextFrame();
  co_await eng::WaitForSeconds(1.0f);
  while (true) {
    IncomeTick();
    co_await eng::WaitForSeconds(1.0f);
  }
}

void GameManager::IncomeTick() {
  GameData& data = *gameData;
  int s = 0;
  for (GameData::EaringMultiplyPower& power : data.earingMultiplyPowers) {
    // A record with timer 3 multiplies three ticks (3, 2, 1) and is removed on the fourth, when it
    // adds nothing.
    if (power.timer > 0) {
      s += power.multiplay;
      power.timer -= 1;
    } else {
      // Expired records are only collected here, because erasing from the list would break the
      // loop that is walking it.
      data.earingMultiplyPowersToRemove.push_back(power);
    }
  }
  const IdleCurrency income = data.CurrentUnitsGeneratedPerSecond();
  // Multipliers add up rather than compound: x2 and x3 at 10 per second pay 50, not 60. With no
  // running record s is 0 and the plain income is paid.
  data.SetCurrentUnits(data.CurrentUnits() + (s >= 1 ? income * s : income));

  if (!data.earingMultiplyPowersToRemove.empty()) {
    for (const GameData::EaringMultiplyPower& expired : data.earingMultiplyPowersToRemove) {
      eng::Log::Info("Power Removed {0}X | {1} sec", expired.multiplay, expired.timer);
      auto& live = data.earingMultiplyPowers;
      for (auto it = live.begin(); it != live.end(); ++it) {
        // One match is erased per collected copy, so identical expired records each take out one
        // entry. The loop must stop there, since the erase can invalidate the iterator.
        if (it->id == expired.id && it->timer == expired.timer && it->multiplay == expired.multiplay) {
          live.erase(it);
          break;
        }
      }
      data.Save();
    }
    data.earingMultiplyPowersToRemove.clear();
  }
  gameloopPerSec.Invoke();
}

// ================================================================== pause and away earnings

void GameManager::OnApplicationPause(bool paused) {
  // A pause before the house is ready leaves the stored leave time untouched.
  if (!isGameInitialized) return;
  if (paused) {
    gameData->SetOfflineTime(eng::Clock::Now());
    DataManager::SetInt(kTotalClickPerSessionKey, totalClickPerSession);
    totalClickPerSession = 0;
    return;
  }
  StartCoroutine("OfflineScreenConditionCheck", OfflineScreenConditionCheck());
  // The count comes from the stored value because the pause has already zeroed the field. It is
  // cleared once reported, so the next resume does not send it again.
  const int clicks = DataManager::GetInt(kTotalClickPerSessionKey, 0);
  if (clicks > 0) {
    AnalyticsManager::LogCustomEvent("click_per_session", "count", std::to_string(clicks));
    eng::Log::Info("click_per_session {0}", clicks);
    DataManager::SetInt(kTotalClickPerSessionKey, 0);
  }
}

eng::Routine GameManager::OfflineScreenConditionCheck() {
  co_await eng::WaitForSeconds(0.25f);
  const bool tutorialFinished = !hooks.isTutorialFinished || hooks.isTutorialFinished();
  // The away check stays on the left: it also clears the advertisement flags, which must happen
  // even while the tutorial is unfinished.
  if (ShouldINeedToDisplayOfflineCellGeneration() && tutorialFinished) DisplayOfflineScreen();
}

bool GameManager::ShouldINeedToDisplayOfflineCellGeneration() {
  const double away = (eng::Clock::Now() - gameData->OfflineTime()).TotalSeconds();
  bool fromAd = false;
  if (AdsManager* ads = AdsManager::instance.Get()) {
    fromAd = ads->adsRelatedValues.isFSADDisplayed || ads->adsRelatedValues.isRVADDisplayed;
    if (fromAd) {
      eng::Log::Info("Game come from background due to ad");
      // Left set, the flags would make every later return look like the end of an advertisement.
      ads->ResetAdsFlag();
    }
  }
  const int minimum = gameConfig ? gameConfig->welcomeScreenConfig.minTimeForOfflineInSec
                                 : GameConfigSystem::WelcomeScreenConfig{}.minTimeForOfflineInSec;
  // The limit itself is not enough: with a minimum of 60, exactly 60 seconds away shows nothing.
  return away > static_cast<double>(minimum) && !MyPopupUtility::PopupManager::IsAnyPopupActive() &&
         !fromAd && !IsMiniGameActive;
}

void GameManager::DisplayOfflineScreen() {
  const eng::TimeSpan away = eng::Clock::Now() - gameData->OfflineTime();
  if (hooks.displayWelcomeBack) {
    hooks.displayWelcomeBack(away);
  } else {
    eng::Log::Warning("GameManager: no welcome-back screen in this house; {0} s away not offered",
                      away.TotalSeconds());
  }
}

// Makes the next check see an hour away, provided no pause stamps a new leave time first.
void GameManager::TestOffline() { gameData->SetOfflineTime(eng::Clock::Now().AddHours(-1.0)); }
