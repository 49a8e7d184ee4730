#pragma once
// A stand-in advertisement manager for tests and demos: always ready, every rewarded advertisement
// granted before DisplayRewardAd returns, no interstitial shown, no banner at all.
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "services/ads/ads_manager.h"

class DummyAdsIntegration : public AdsManager {
  DW_COMPONENT(DummyAdsIntegration)

 public:
  static constexpr float kOverlaySeconds = 2.0f;

  bool isLoaded = true;
  bool callback = true;
  eng::Ref<eng::GameObject> canvasObj;

  void Init() override { initDone = true; }
  bool IsInitialized() override { return initDone; }
  bool HasInterstitialAvailable() override { return isLoaded; }
  bool HasRewardAdAvailable() override { return isLoaded; }
  void DisplayRewardAd() override { DummyCallback(); }
  void DisplayBannerAd() override {}
  void DistroyBannerAd() override {}
  bool HasBannerAdAvailable() override { return false; }

  // Grants the reward: onRewardDone(0) when set.
  void DummyCallback();
  // A plain full-screen overlay above everything for kOverlaySeconds, then the reward.
  void GenerateDummyAd();
};
