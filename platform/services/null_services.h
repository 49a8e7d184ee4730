/*
 * Gives fixed answers in place of real services. Callbacks run synchronously, inside the call that
 * receives them, so a caller must have its own state ready before it calls. Accessors that return
 * references hand out member objects, so those references are valid only while the service object
 * lives. Handlers can subscribe to the notifications, but no method here raises them. The Update
 * methods are empty because nothing is left pending between frames.
 */
#pragma once
// Services that do nothing, for a locator slot nobody filled. Each answers the way that lets the
// game carry on: the kit reports itself initialised with nothing to show, the remote configuration
// reports its dependency unavailable (the game continues with local values), the social SDK
// initialises at once.
#include "platform/services/ad_overlay.h"
#include "platform/services/ads_kit.h"
#include "platform/services/attribution_sdk.h"
#include "platform/services/crash_reporter.h"
#include "platform/services/haptics.h"
#include "platform/services/link_opener.h"
#include "platform/services/mediation_service.h"
#include "platform/services/remote_config_service.h"
#include "platform/services/service_analytics.h"
#include "platform/services/share_sheet.h"
#include "platform/services/social_sdk.h"

namespace eng {

// Consent counts as completed and no advertisement is ever ready. A caller that checks readiness
// first skips the advertisement, and one that shows it regardless gets a failure callback straight
// away, so neither is left waiting.
class NullAdsKit : public IAdsKit {
 public:
  // The callback runs before Start returns, and once for each call that passes one. Subscribers of
  // OnInitialized() hear nothing from this, so code that waits for the kit must use the callback
  // or test IsInitialized().
  void Start(std::function<void()> onInitialized = {}) override {
    if (onInitialized) onInitialized();
  }
  bool IsInitialized() const override { return true; }
  ServiceNotification<>& OnInitialized() override { return onInitialized_; }
  bool IsConsentCompleted() const override { return true; }
  bool CanShowConsent() const override { return false; }
  // Answers false at once, because a flow that waits for the prompt to close would otherwise stop
  // here.
  void ShowConsent(ConsentPromptMode, std::function<void(bool)> onDone = {}) override {
    if (onDone) onDone(false);
  }
  void SetPrivacyPolicyLinks(std::vector<std::string>) override {}
  std::vector<std::string> PrivacyPolicyLinks() const override { return {}; }
  // Reports a failed load, which agrees with IsRewardedReady() staying false.
  void LoadRewarded(std::function<void(bool)> onLoaded = {}) override {
    if (onLoaded) onLoaded(false);
  }
  bool IsRewardedReady() const override { return false; }
  // Of the callbacks, only onFailedToDisplay is called, with an empty first argument and NotReady.
  // That releases a caller waiting for the advertisement to end, and no reward is reported.
  void ShowRewarded(const AdShowCallbacks& callbacks, int) override {
    if (callbacks.onFailedToDisplay) callbacks.onFailedToDisplay("", AdError::NotReady);
  }
  void LoadInterstitial(std::function<void(bool)> onLoaded = {}) override {
    if (onLoaded) onLoaded(false);
  }
  bool IsInterstitialReady() const override { return false; }
  void ShowInterstitial(const AdShowCallbacks& callbacks, int) override {
    if (callbacks.onFailedToDisplay) callbacks.onFailedToDisplay("", AdError::NotReady);
  }
  // Always null, so callers must test the pointer before using it.
  const AdOverlay* ActiveOverlay() const override { return nullptr; }
  bool CloseActiveOverlay() override { return false; }
  void ClickActiveOverlay() override {}
  bool IsBannerReady() const override { return false; }
  void ShowBanner(const AdShowCallbacks&) override {}
  void HideBanner() override {}
  void DestroyBanner() override {}
  bool IsBannerShowing() const override { return false; }
  void LogEvent(const std::string&, const ParamMap& = {}) override {}
  void LogLevelComplete(int) override {}
  EventNotification& OnEvent() override { return onEvent_; }
  EventNotification& OnEventUA() override { return onEventUA_; }
  bool IsDebuggerEnabled() const override { return false; }
  void AddDebuggerLine(const std::string&, const std::string&) override {}
  std::vector<std::string> DebuggerLines(std::string_view) const override { return {}; }
  void LogInfo(std::string_view) override {}
  void LogError(std::string_view) override {}
  AdPacing Pacing() const override { return {}; }
  void SetAdvertiserTrackingEnabled(bool) override {}
  void Update(float) override {}

 private:
  // These three exist so that the accessors above have an object to return by reference.
  // Subscriptions are stored in them like in any other notification.
  ServiceNotification<> onInitialized_;
  EventNotification onEvent_;
  EventNotification onEventUA_;
};

// Claims to be initialised from construction, so code that polls IsInitialized() proceeds without
// an Initialize call, while code that only subscribes to OnInitialized() is not notified.
class NullMediationService : public IMediationService {
 public:
  void Initialize() override {}
  bool IsInitialized() const override { return true; }
  const MediationConfiguration& Configuration() const override { return configuration_; }
  ServiceNotification<const MediationConfiguration&>& OnInitialized() override { return onInitialized_; }
  // Behaves as if no variable had been configured: asking for "x" with the default "5" gives "5".
  std::string GetVariable(const std::string&, const std::string& defaultValue) const override {
    return defaultValue;
  }
  void Update(float) override {}

 private:
  // Nothing writes to it, so consentDialogState stays 0, the unknown state.
  MediationConfiguration configuration_;
  ServiceNotification<const MediationConfiguration&> onInitialized_;
};

class NullSocialSdk : public ISocialSdk {
 public:
  bool IsInitialized() const override { return true; }
  // Completes within the call, whereas LocalSocialSdk defers completions to Update. Callers have
  // to work with both orders.
  void Initialize(std::function<void()> onComplete = {}) override {
    if (onComplete) onComplete();
  }
  void ActivateApp() override {}
  void LogAppEvent(const std::string&, std::optional<double>, const ParamMap&) override {}
  std::string ApiVersion() const override { return "none"; }
  void SetAdvertiserTrackingEnabled(bool) override {}
  void Update(float) override {}
};

// Unlike the kit and the social SDK above, this one admits that it is not running: Start returns
// false and IsStarted() stays false even afterwards.
class NullAttributionSdk : public IAttributionSdk {
 public:
  std::string HostObjectName() const override { return "NullAttribution"; }
  bool Start(const AttributionConfig&) override { return false; }
  bool IsStarted() const override { return false; }
  void TrackEvent(const AttributionEvent&) override {}
  void SetAdvertiserTrackingEnabled(bool) override {}
  void Update(float) override {}
};

class NullCrashReporter : public ICrashReporter {
 public:
  void Log(const std::string&) override {}
  void LogException(const std::string&, const std::string& = {}) override {}
};

class NullServiceAnalytics : public IServiceAnalytics {
 public:
  void LogEvent(const std::string&) override {}
  void LogEvent(const std::string&, const std::vector<AnalyticsParameter>&) override {}
};

// Every task is built directly from a result or an error, so no worker thread or Update call is
// involved in producing it.
class NullRemoteConfigService : public IRemoteConfigService {
 public:
  Task<DependencyStatus> CheckDependencies() override {
    return Task<DependencyStatus>::FromResult(DependencyStatus::Unavailable);
  }
  const RemoteConfigApp& DefaultApp() const override { return app_; }
  Task<bool> SetFetchSettings(const FetchSettings&) override { return Task<bool>::FromResult(true); }
  FetchSettings GetFetchSettings() const override { return {}; }
  // Reports success but stores nothing, so Keys() stays empty and GetString() returns "" even for
  // a key that was given a default here.
  Task<bool> SetDefaults(const ParamMap&) override { return Task<bool>::FromResult(true); }
  // Carries an error rather than a false result, in step with GetLastFetchStatus() answering
  // Failure.
  Task<bool> Fetch() override { return Task<bool>::FromError("no remote configuration service"); }
  LastFetchStatus GetLastFetchStatus() const override { return LastFetchStatus::Failure; }
  Task<bool> Activate() override { return Task<bool>::FromResult(false); }
  std::vector<std::string> Keys() const override { return {}; }
  std::string GetString(const std::string&) const override { return {}; }
  // An empty optional means that no usable number exists, which differs from a stored 0; GetBool()
  // separates absent from false in the same way.
  std::optional<int64_t> GetLong(const std::string&) const override { return std::nullopt; }
  std::optional<bool> GetBool(const std::string&) const override { return std::nullopt; }
  void Update(float) override {}

 private:
  // Backs the reference from DefaultApp(); it keeps the name "default" and an empty projectId.
  RemoteConfigApp app_;
};

class NullHaptics : public IHaptics {
 public:
  bool IsSupported() const override { return false; }
  void Impact(HapticStrength) override {}
};

class NullShareSheet : public IShareSheet {
 public:
  void Share(const std::string&, const std::string&) override {}
};

class NullLinkOpener : public ILinkOpener {
 public:
  // False tells the caller that nothing was opened.
  bool OpenURL(const std::string&) override { return false; }
};

}  // namespace eng
