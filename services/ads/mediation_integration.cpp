/*
 * Forwards the manager's operations to the current advertising kit and reacts to what the kit
 * reports back. Three callback sets, one each for interstitials, banners and rewarded
 * advertisements, are filled by Init or by the first show call, and must be wired before the kit
 * receives them. Display reports mute the game and closing or failure reports restore the sound,
 * except for banners, which are only logged. A granted reward is counted at once, but its payout
 * waits for the close report while the advertisement is showing.
 */
#include "services/ads/mediation_integration.h"

#include "core/data/saturating.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/ref.h"
#include "platform/services/services.h"
#include "services/ads/rewarded_milestones.h"
#include "services/analytics/analytics_manager.h"
#include "services/attribution/attribution_example.h"
#include "services/attribution/attribution_ids.h"

MediationIntegration::MediationIntegration() {
  // Delayed requests find their action by this text, so each name must match the one its
  // DelayRequestFor method passes to Invoke.
  RegisterMethod("RequestInterstitial", [this] { RequestInterstitial(); });
  RegisterMethod("RequestRewardAd", [this] { RequestRewardAd(); });
  RegisterMethod("RequestBannerAd", [this] { RequestBannerAd(); });
}

// Looked up on each call instead of being kept, so a changed service locator takes effect with the
// next operation. Being static, it can also be used in the callbacks without a manager pointer.
eng::IAdsKit& MediationIntegration::Kit() { return eng::Services::Current().Kit(); }

const char* MediationIntegration::UnitLabel(const std::string& unitId) {
  return unitId.empty() ? "(none)" : "(set)";
}

// A missing key reads as 0, so the first granted reward makes the count 1.
int MediationIntegration::RV_COUNT() const { return eng::Prefs::Current().GetInt(RV_COUNT_KEY, 0); }

void MediationIntegration::SetRV_COUNT(int value) const { eng::Prefs::Current().SetInt(RV_COUNT_KEY, value); }

// ---------------------------------------------------------------------------------------------
// Operations
// ---------------------------------------------------------------------------------------------

void MediationIntegration::Init() {
  SetupInterstitialCallbacks();
  SetupBannerAdCallbacks();
  SetupRewardAdCallbacks();
  // Marks the sets as filled, so that the show operations do not rebuild them through
  // EnsureCallbacks. Init itself does not test the flag: calling it again wires all three afresh.
  callbacksWired = true;
  initDone = true;
}

// An advertisement shown before Init would reach nobody: the callbacks are wired first, without
// counting as Init.
void MediationIntegration::EnsureCallbacks() {
  if (callbacksWired) return;
  SetupInterstitialCallbacks();
  SetupBannerAdCallbacks();
  SetupRewardAdCallbacks();
  callbacksWired = true;
}

// The public operations only forward to the underscored methods below, which hold the kit calls.
// Of these, the three that show something call EnsureCallbacks first; loading, hiding and
// readiness tests use no callbacks and skip it.
void MediationIntegration::RequestInterstitial() { _LoadInterstitial(); }
void MediationIntegration::DisplayInterstitial() { _ShowInterstitial(); }
bool MediationIntegration::HasInterstitialAvailable() { return _IsInterstitialReady(); }
bool MediationIntegration::HasRewardAdAvailable() { return _IsRewardedAdReady(); }
void MediationIntegration::DisplayRewardAd() { _ShowRewardedAd(); }
void MediationIntegration::RequestRewardAd() { _LoadRewardedAd(); }
void MediationIntegration::DisplayBannerAd() { _DisplayBanner(); }
void MediationIntegration::DistroyBannerAd() { _HideBanner(); }
bool MediationIntegration::HasBannerAdAvailable() { return _HasBanner(); }

void MediationIntegration::DelayRequestForInterstitial(float seconds) {
  Invoke("RequestInterstitial", seconds);
}
void MediationIntegration::DelayRequestForRewardAd(float seconds) { Invoke("RequestRewardAd", seconds); }
void MediationIntegration::DelayRequestForBannerAd(float seconds) { Invoke("RequestBannerAd", seconds); }

void MediationIntegration::_ShowInterstitial() {
  EnsureCallbacks();
  Kit().ShowInterstitial(_ShowInterstitialRequest, -1);
}
void MediationIntegration::_LoadInterstitial() { Kit().LoadInterstitial(); }
bool MediationIntegration::_IsInterstitialReady() { return Kit().IsInterstitialReady(); }
void MediationIntegration::_ShowRewardedAd() {
  EnsureCallbacks();
  Kit().ShowRewarded(_ShowRewardedAdRequest, -1);
}
void MediationIntegration::_LoadRewardedAd() { Kit().LoadRewarded(); }
bool MediationIntegration::_IsRewardedAdReady() { return Kit().IsRewardedReady(); }
void MediationIntegration::_DisplayBanner() {
  EnsureCallbacks();
  Kit().ShowBanner(_ShowBannerCallbacks);
}
void MediationIntegration::_HideBanner() { Kit().HideBanner(); }
bool MediationIntegration::_HasBanner() { return Kit().IsBannerReady(); }

// ---------------------------------------------------------------------------------------------
// Show requests. Each callback holds a checked handle: a manager destroyed while its advertisement
// is on screen is simply not called back.
// ---------------------------------------------------------------------------------------------

void MediationIntegration::SetupInterstitialCallbacks() {
  // The handle is captured by value in each callback, so it outlives this method and can still be
  // tested when the kit reports much later.
  eng::Ref<MediationIntegration> self(this);
  eng::AdShowCallbacks& r = _ShowInterstitialRequest;
  r.onDisplayed = [self](const std::string& unit) {
    MediationIntegration* m = self.Get();
    if (!m) return;
    m->OnFSShownInternal();
    Kit().LogInfo(std::string("Displayed Interstitial Ad :: Ad Unit ID = ") + UnitLabel(unit));
    AnalyticsManager::LogAdTrackingEvent(AnalyticsManager::VIEW_INTERSTITIAL);
    // Muting waits for the display report, so an advertisement that is requested but does not
    // appear leaves the sound alone. Both onHidden and onFailedToDisplay switch it back on,
    // because either of them can end the attempt.
    m->SetAudioOn(false);
  };
  r.onClicked = [self](const std::string& unit) {
    if (!self) return;
    Kit().LogInfo(std::string("Clicked Interstitial Ad :: Ad Unit ID = ") + UnitLabel(unit));
  };
  r.onHidden = [self](const std::string& unit) {
    MediationIntegration* m = self.Get();
    if (!m) return;
    Kit().LogInfo(std::string("Closed Interstitial Ad :: Ad Unit ID = ") + UnitLabel(unit));
    m->SetAudioOn(true);
  };
  r.onFailedToDisplay = [self](const std::string& unit, int code) {
    MediationIntegration* m = self.Get();
    if (!m) return;
    Kit().LogError(eng::Log::Format("Failed To Display Interstitial Video :: Error = {0} :: Ad Unit ID = {1}",
                                    code, UnitLabel(unit)));
    m->SetAudioOn(true);
  };
  r.onRewardReceived = nullptr;
}

// Banners share the screen with the running game, so these callbacks only write log lines: no
// display stamp, no flag and no change to the sound.
void MediationIntegration::SetupBannerAdCallbacks() {
  eng::Ref<MediationIntegration> self(this);
  eng::AdShowCallbacks& r = _ShowBannerCallbacks;
  r.onDisplayed = [self](const std::string& unit) {
    if (!self) return;
    Kit().LogInfo(std::string("Displayed Banner Ad :: Ad Unit ID = ") + UnitLabel(unit));
  };
  r.onClicked = [self](const std::string& unit) {
    if (!self) return;
    Kit().LogInfo(std::string("Clicked Banner Ad :: Ad Unit ID = ") + UnitLabel(unit));
  };
  r.onHidden = [self](const std::string& unit) {
    if (!self) return;
    Kit().LogInfo(std::string("Closed Banner Ad :: Ad Unit ID = ") + UnitLabel(unit));
  };
  r.onFailedToDisplay = [self](const std::string& unit, int code) {
    if (!self) return;
    Kit().LogError(eng::Log::Format("Failed To Display Banner Ad :: Error = {0} :: Ad Unit ID = {1}", code,
                                    UnitLabel(unit)));
  };
  r.onRewardReceived = nullptr;
}

// Wires the rewarded callbacks around two flags. onDisplayed raises rewardedShowing_, a reward
// arriving meanwhile raises rewardPending_, and onHidden lowers both and pays. With the order
// displayed, reward, hidden, the payout happens in onHidden; with displayed, hidden, reward, it
// happens in OnRewardedAdReceivedReward. Either order pays once.
void MediationIntegration::SetupRewardAdCallbacks() {
  eng::Ref<MediationIntegration> self(this);
  eng::AdShowCallbacks& r = _ShowRewardedAdRequest;
  r.onDisplayed = [self](const std::string& unit) {
    MediationIntegration* m = self.Get();
    if (!m) return;
    m->OnRVShownInternal();
    m->rewardedShowing_ = true;
    eng::Log::Info("Displayed Rewarded Ad :: Ad Unit ID = {0}", UnitLabel(unit));
    m->SetAudioOn(false);
  };
  r.onClicked = [self](const std::string& unit) {
    if (!self) return;
    eng::Log::Info("Clicked Rewarded Ad :: Ad Unit ID = {0}", UnitLabel(unit));
  };
  r.onHidden = [self](const std::string& unit) {
    MediationIntegration* m = self.Get();
    if (!m) return;
    eng::Log::Info("Closed Rewarded Ad :: Ad Unit ID = {0}", UnitLabel(unit));
    // Sound and rewardedShowing_ are restored before the payout, so the reward callback already
    // runs in the state of a closed advertisement.
    m->SetAudioOn(true);
    m->rewardedShowing_ = false;
    if (m->rewardPending_) {
      // Cleared before PayReward, since the callback may request another advertisement and lead
      // back here; a flag still raised would pay the same reward a second time.
      m->rewardPending_ = false;
      m->PayReward();
    }
  };
  r.onFailedToDisplay = [self](const std::string& unit, int code) {
    MediationIntegration* m = self.Get();
    if (!m) return;
    eng::Log::Error("Failed To Display Rewarded Ad :: Error = {0} :: Ad Unit ID = {1}", code,
                    UnitLabel(unit));
    m->SetAudioOn(true);
    // Without this, a later reward would be taken as arriving under a visible advertisement and
    // would wait for a close report.
    m->rewardedShowing_ = false;
  };
  r.onRewardReceived = [self](const std::string& unit, const eng::AdReward& reward) {
    if (MediationIntegration* m = self.Get()) m->OnRewardedAdReceivedReward(unit, reward);
  };
}

// Records a granted reward, then pays it or leaves it for onHidden, then sends any milestone
// events. The kit reaches this only through the checked handle in onRewardReceived.
void MediationIntegration::OnRewardedAdReceivedReward(const std::string& unitId,
                                                      const eng::AdReward& reward) {
  eng::Log::Info("Received Reward :: Reward = {0} :: Ad Unit ID = {1}", reward.ToText(), UnitLabel(unitId));
  AnalyticsManager::LogAdTrackingEvent(AnalyticsManager::VIEW_REWARDED);
  const int count = SaturatingIncrement(RV_COUNT());
  // Stored before any payout, so a reward callback that reads RV_COUNT finds this grant already
  // included.
  SetRV_COUNT(count);
  // While the advertisement is still up, only a note is made and onHidden does the paying. Once it
  // has closed, no further close report is due for it, so the payout has to happen here.
  if (rewardedShowing_)
    rewardPending_ = true;
  else
    PayReward();
  for (const RewardedMilestone& milestone : kRewardedMilestones) {
    // Equality, not a threshold, is what limits each event to one sending as the stored count
    // climbs by one. A count going from 4 to 5 sends watch_rewarded_5, counts 6 to 14 match
    // nothing, and 15 sends watch_rewarded_15. Lowering the stored count through SetRV_COUNT would
    // let a milestone match again.
    if (count != milestone.count) continue;
    const std::string name(milestone.eventName);
    eng::Log::Error("{0}", name);
    // The same name selects the attribution tokens and labels the analytics event, so renaming a
    // milestone means renaming its token entry as well.
    eng::AttributionTokenPair tokens = AttributionIDs::EventTokens(name);
    eng::Services::Current().Attribution().TrackEvent(
        AttributionExample::GetAttributionEventNameIOSAndroid(name, tokens.ios, tokens.android));
    AnalyticsManager::LogCustomEvent(name);
  }
}
