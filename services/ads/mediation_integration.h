#pragma once
// The advertisement manager over the publisher's advertising kit of the current service locator.
// Init wires the three show requests; the kit loads its units by its own rules. Interstitial and
// banner messages go to the kit's logger, rewarded ones to the engine log. Every granted reward is
// counted in "RV_COUNT", tracked as "view_rewarded" and paid through onRewardDone; the milestones of
// kRewardedMilestones also send their attribution and analytics events.
//
// Advertisement unit ids are service identifiers: log lines say only whether the kit named one.
#include <string>

#include "platform/services/ad_types.h"
#include "platform/services/ads_kit.h"
#include "services/ads/ads_manager.h"

class MediationIntegration : public AdsManager {
  DW_COMPONENT(MediationIntegration)

 public:
  static constexpr const char* RV_COUNT_KEY = "RV_COUNT";

  MediationIntegration();

  // Rewarded advertisements that granted a reward, across all game starts (preference int).
  int RV_COUNT() const;
  void SetRV_COUNT(int value) const;

  void Init() override;
  void RequestInterstitial() override;
  void DisplayInterstitial() override;
  bool HasInterstitialAvailable() override;
  bool HasRewardAdAvailable() override;
  void DisplayRewardAd() override;
  void RequestRewardAd() override;
  void DisplayBannerAd() override;
  void DistroyBannerAd() override;
  bool HasBannerAdAvailable() override;

  // Each runs its request after `seconds` of scaled time, by name.
  void DelayRequestForInterstitial(float seconds);
  void DelayRequestForRewardAd(float seconds);
  void DelayRequestForBannerAd(float seconds);

 private:
  static eng::IAdsKit& Kit();
  // What a log line says in place of a unit id.
  static const char* UnitLabel(const std::string& unitId);

  void EnsureCallbacks();
  void SetupInterstitialCallbacks();
  void SetupBannerAdCallbacks();
  void SetupRewardAdCallbacks();
  void OnRewardedAdReceivedReward(const std::string& unitId, const eng::AdReward& reward);

  void _ShowInterstitial();
  void _LoadInterstitial();
  bool _IsInterstitialReady();
  void _ShowRewardedAd();
  void _LoadRewardedAd();
  bool _IsRewardedAdReady();
  void _DisplayBanner();
  void _HideBanner();
  bool _HasBanner();

  eng::AdShowCallbacks _ShowInterstitialRequest;
  eng::AdShowCallbacks _ShowBannerCallbacks;
  eng::AdShowCallbacks _ShowRewardedAdRequest;
  bool callbacksWired = false;
  // A rewarded advertisement is on screen; a reward it grants is paid once it has closed, so that
  // what the reward starts (a placement, a popup) does not run under the advertisement.
  bool rewardedShowing_ = false;
  bool rewardPending_ = false;
};
