/*
 * Holds the live manager and the bookkeeping that concrete advertisement managers share: display
 * stamps and flags, the audio switch and the guarded reward payout. A displayed advertisement goes
 * through OnRVShownInternal or OnFSShownInternal, which update the record before logging it whole.
 * PayReward later passes the outcome to whoever set onRewardDone. The two displayed flags stay set
 * until ResetAdsFlag clears them.
 */
#include "services/ads/ads_manager.h"

#include <exception>

#include "core/data/data_manager.h"
#include "platform/audio/audio_listener.h"
#include "platform/json/json_writer.h"
#include "platform/scene/destroy.h"
#include "platform/time/clock.h"
#include "platform/time/time.h"

std::string AdsManager::AdsRelatedValues::ToString() const {
  eng::Json::Writer w;
  w.BeginObject();
  w.Key("lastRVTime");
  w.Float(lastRVTime);
  w.Key("lastFSTime");
  w.Float(lastFSTime);
  w.Key("lastRVDateTime");
  w.String(DataManager::DateTimeToString(lastRVDateTime));
  w.Key("lastFSDateTime");
  w.String(DataManager::DateTimeToString(lastFSDateTime));
  w.Key("totalRVDuringSession");
  w.Int(totalRVDuringSession);
  w.Key("totalFSDuringSession");
  w.Int(totalFSDuringSession);
  w.Key("isFSADDisplayed");
  w.Bool(isFSADDisplayed);
  w.Key("isRVADDisplayed");
  w.Bool(isRVADDisplayed);
  w.EndObject();
  return w.Take();
}

// A usable handle to another manager means this one came second: it destroys its own game object
// and leaves instance untouched. A repeated Awake on the live manager passes the test and just
// sets instance again.
void AdsManager::Awake() {
  if (instance.IsUsable() && instance.Get() != this) {
    eng::Log::Info("Duplicate instance removed for : {0}", GetTypeName());
    eng::Destroy(GetGameObject());
    return;
  }
  eng::Log::Info("AdsManager : {0}", GetTypeName());
  instance = this;
}

void AdsManager::OnRVClosed() {
  if (rewardVideoClosed) rewardVideoClosed();
}

void AdsManager::OnFSClosed() {
  if (interstitialAdClosed) interstitialAdClosed();
}

void AdsManager::OnRewardReceived(int x) {
  if (onRewardDone) {
    // Copied first, because a callback that clears or replaces onRewardDone would otherwise
    // destroy the function object it is running from.
    auto callback = onRewardDone;
    callback(x);
  }
}

void AdsManager::SetAudioOn(bool on) {
  eng::AudioListener::SetVolume(on ? 1.0f : 0.0f);
  eng::Log::Info("SetAudioOn : {0}", on ? "True" : "False");
}

void AdsManager::ResetAdsFlag() {
  adsRelatedValues.isFSADDisplayed = false;
  adsRelatedValues.isRVADDisplayed = false;
  eng::Log::Info("ResetAdsFlag");
}

void AdsManager::OnRVShownInternal() {
  adsRelatedValues.lastRVTime = eng::Time::TimeSinceStart();
  adsRelatedValues.lastRVDateTime = eng::Clock::Now();
  adsRelatedValues.isRVADDisplayed = true;
  eng::Log::Info("OnRVShownInternal : {0}", adsRelatedValues.ToString());
}

void AdsManager::OnFSShownInternal() {
  adsRelatedValues.lastFSTime = eng::Time::TimeSinceStart();
  adsRelatedValues.lastFSDateTime = eng::Clock::Now();
  adsRelatedValues.isFSADDisplayed = true;
  eng::Log::Info("OnFSShownInternal : {0}", adsRelatedValues.ToString());
}

void AdsManager::PayReward() {
  if (!onRewardDone) return;
  // A copy: the requester's handler usually clears onRewardDone while it runs.
  auto callback = onRewardDone;
  // Two handlers are needed: the second one catches thrown values that do not derive from
  // std::exception.
  try {
    callback(0);
  } catch (const std::exception& e) {
    eng::Log::Exception("AdsManager reward callback", e);
  } catch (...) {
    eng::Log::Exception("AdsManager reward callback", "unknown failure");
  }
}
