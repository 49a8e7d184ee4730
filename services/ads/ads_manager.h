#pragma once
// The game's one entry point to advertisements: the operations for interstitial, rewarded and banner
// advertisements, the timing record of the last full-screen ones, the reward callback, and the
// silencing of the game's audio while a full-screen advertisement covers it.
//
// There is one live manager, `instance`; a second one created while it lives destroys its own
// object. Callers test the handle: `if (AdsManager* ads = AdsManager::instance.Get()) ...`.
//
// Rewarded contract: whoever asks for a rewarded advertisement sets onRewardDone just before
// DisplayRewardAd; it is called with 0 only when the reward was granted. An advertisement closed
// early or failing to display never calls it.
#include <functional>
#include <string>

#include "platform/log/log.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/time/date_time.h"

class AdsManager : public eng::Component {
  DW_COMPONENT(AdsManager)

 public:
  struct AdsRelatedValues {
    float lastRVTime = 0.0f;  // engine time of the last rewarded display
    float lastFSTime = 0.0f;  // engine time of the last interstitial display
    eng::DateTime lastRVDateTime;
    eng::DateTime lastFSDateTime;
    int totalRVDuringSession = 0;
    int totalFSDuringSession = 0;
    bool isFSADDisplayed = false;  // since the last ResetAdsFlag
    bool isRVADDisplayed = false;  // since the last ResetAdsFlag

    // The record as compact JSON, dates as "MM/dd/yyyy HH:mm:ss"; for log lines.
    std::string ToString() const;
  };

  static inline eng::Ref<AdsManager> instance;

  // The live manager as a T; null when there is none, or when it is of another type (logged).
  template <class T>
  static T* GetInstance() {
    AdsManager* live = instance.Get();
    if (!live) return nullptr;
    T* typed = dynamic_cast<T*>(live);
    if (!typed) {
      eng::Log::Error("AdsManager.GetInstance: the live manager is a {0}, not a {1}", live->GetTypeName(),
                      T::TypeName);
    }
    return typed;
  }

  AdsRelatedValues adsRelatedValues;
  float lastRewardVideoAdShownTime = 0.0f;
  float lastInterstitialAdShownTime = 0.0f;
  std::function<void(int)> onRewardDone;
  std::function<void()> interstitialAdClosed;
  std::function<void()> rewardVideoClosed;
  bool initDone = false;

  virtual bool IsInitialized() { return initDone; }
  virtual void Init() { initDone = true; }
  virtual void RequestInterstitial() {}
  virtual void DisplayInterstitial() {}
  virtual bool HasInterstitialAvailable() = 0;
  virtual bool HasRewardAdAvailable() = 0;
  virtual void DisplayRewardAd() {}
  virtual void RequestRewardAd() {}
  virtual void RequestBannerAd() {}
  virtual void DisplayBannerAd() = 0;
  virtual void DistroyBannerAd() = 0;
  virtual bool HasBannerAdAvailable() = 0;
  virtual void OnRVClosed();
  virtual void OnFSClosed();
  virtual void OnRewardReceived(int x);
  // Master listener volume 1 when on, 0 when off.
  virtual void SetAudioOn(bool on);

  void ResetAdsFlag();
  void OnRVShownInternal();
  void OnFSShownInternal();

  // Becomes the live manager, or removes its own object when another one lives.
  void Awake() override;

 protected:
  // Calls onRewardDone(0) when set. The callback may clear or replace itself, and a failure in it
  // is logged rather than passed to the advertising kit.
  void PayReward();
};
