#pragma once
// The publisher's advertising kit as the game sees it: initialisation, the consent module,
// rewarded, interstitial and banner advertisements, analytics events with their two notifications,
// the on-device debugger and the kit's pacing values. Everything is called and calls back on the
// main thread; Update is driven once per frame, also while the game is paused behind an overlay.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ad_types.h"
#include "platform/services/param_value.h"
#include "platform/services/service_notification.h"

namespace eng {

class AdOverlay;

class IAdsKit {
 public:
  using EventNotification = ServiceNotification<const std::string& /*name*/, const ParamMap& /*params*/>;

  virtual ~IAdsKit() = default;

  // ---- initialisation ----
  // Starts the kit (and the mediation service under it). `onInitialized`, when given, runs once the
  // kit reports itself initialised, as does the OnInitialized notification.
  virtual void Start(std::function<void()> onInitialized = {}) = 0;
  virtual bool IsInitialized() const = 0;
  virtual ServiceNotification<>& OnInitialized() = 0;

  // ---- consent module ----
  virtual bool IsConsentCompleted() const = 0;
  virtual bool CanShowConsent() const = 0;
  // Shows the consent prompt. `onDone(accepted)` runs when the player answered.
  virtual void ShowConsent(ConsentPromptMode mode, std::function<void(bool accepted)> onDone = {}) = 0;
  // The consent module's privacy links (an authoring tool fills them).
  virtual void SetPrivacyPolicyLinks(std::vector<std::string> links) = 0;
  virtual std::vector<std::string> PrivacyPolicyLinks() const = 0;

  // ---- full-screen advertisements ----
  // Loads the unit; `onLoaded(ok)` runs when the load ends (at once when it is already ready).
  // The kit also loads by itself after initialisation and after every show.
  virtual void LoadRewarded(std::function<void(bool loaded)> onLoaded = {}) = 0;
  virtual bool IsRewardedReady() const = 0;
  virtual void ShowRewarded(const AdShowCallbacks& callbacks, int level) = 0;
  virtual void LoadInterstitial(std::function<void(bool loaded)> onLoaded = {}) = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial(const AdShowCallbacks& callbacks, int level) = 0;
  // The overlay on screen, or null. The desktop back end draws it and forwards close and click.
  virtual const AdOverlay* ActiveOverlay() const = 0;
  virtual bool CloseActiveOverlay() = 0;
  virtual void ClickActiveOverlay() = 0;

  // ---- banner ----
  virtual bool IsBannerReady() const = 0;
  virtual void ShowBanner(const AdShowCallbacks& callbacks) = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual bool IsBannerShowing() const = 0;

  // ---- analytics ----
  virtual void LogEvent(const std::string& name, const ParamMap& params = {}) = 0;
  virtual void LogLevelComplete(int level) = 0;
  // Raised for every event logged through the kit, the kit's own included.
  virtual EventNotification& OnEvent() = 0;
  // Raised in addition for the events the kit counts as user acquisition.
  virtual EventNotification& OnEventUA() = 0;

  // ---- debugger, logger, pacing, tracking ----
  virtual bool IsDebuggerEnabled() const = 0;
  virtual void AddDebuggerLine(const std::string& category, const std::string& line) = 0;
  virtual std::vector<std::string> DebuggerLines(std::string_view category) const = 0;
  virtual void LogInfo(std::string_view message) = 0;
  virtual void LogError(std::string_view message) = 0;
  virtual AdPacing Pacing() const = 0;
  virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;

  // Once per frame on the main thread, with the unscaled frame time.
  virtual void Update(float dt) = 0;
};

}  // namespace eng
