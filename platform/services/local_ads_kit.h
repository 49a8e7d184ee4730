#pragma once
// The publisher's kit on the desktop. It initialises after the mediation service under it (or a
// few frames after Start without one), in every case, offline included. It loads its rewarded and
// interstitial units by itself after initialisation and after every show, and shows them as an
// AdOverlay: a headless run follows the scripted outcomes of the settings, a desktop run lets the
// player watch or close. While a full-screen ad shows, the application is paused through the
// context, as on a device. Everything it does is recorded in "kit.jsonl"; the consent answer is
// kept in the kit's own "kit_state.json", not in the game's store.
//
// Callbacks (show callbacks, load callbacks, consent answers, notifications) are delivered from
// Update on the main thread, never from inside the call that caused them; CloseActiveOverlay and
// ClickActiveOverlay, driven by the player's input, call back at once. LogEvent may be called from
// any thread; its notifications are raised from Update in logging order.
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/services/ad_overlay.h"
#include "platform/services/ads_kit.h"
#include "platform/services/json_lines_sink.h"
#include "platform/services/mediation_service.h"
#include "platform/services/service_context.h"
#include "platform/services/service_settings.h"

namespace eng {

class LocalAdsKit : public IAdsKit {
 public:
  static constexpr std::string_view kFileName = "kit.jsonl";
  static constexpr std::string_view kStateFileName = "kit_state.json";
  static constexpr std::string_view kRewardedTitle = "Rewarded advertisement (simulated)";
  static constexpr std::string_view kInterstitialTitle = "Interstitial (simulated)";

  // `mediation` may be null; it must outlive the kit.
  LocalAdsKit(const ServiceContext& context, const KitSettings& settings, IMediationService* mediation);
  ~LocalAdsKit() override;

  void Start(std::function<void()> onInitialized = {}) override;
  bool IsInitialized() const override { return initialized_; }
  ServiceNotification<>& OnInitialized() override { return onInitialized_; }

  bool IsConsentCompleted() const override { return consentCompleted_; }
  bool CanShowConsent() const override { return settings_.consentCanShow; }
  void ShowConsent(ConsentPromptMode mode, std::function<void(bool accepted)> onDone = {}) override;
  void SetPrivacyPolicyLinks(std::vector<std::string> links) override { privacyLinks_ = std::move(links); }
  std::vector<std::string> PrivacyPolicyLinks() const override { return privacyLinks_; }

  void LoadRewarded(std::function<void(bool loaded)> onLoaded = {}) override;
  bool IsRewardedReady() const override;
  void ShowRewarded(const AdShowCallbacks& callbacks, int level) override;
  void LoadInterstitial(std::function<void(bool loaded)> onLoaded = {}) override;
  bool IsInterstitialReady() const override;
  void ShowInterstitial(const AdShowCallbacks& callbacks, int level) override;
  const AdOverlay* ActiveOverlay() const override;
  bool CloseActiveOverlay() override;
  void ClickActiveOverlay() override;

  bool IsBannerReady() const override;
  void ShowBanner(const AdShowCallbacks& callbacks) override;
  void HideBanner() override;
  void DestroyBanner() override;
  bool IsBannerShowing() const override { return bannerShowing_; }

  void LogEvent(const std::string& name, const ParamMap& params = {}) override;
  void LogLevelComplete(int level) override;
  EventNotification& OnEvent() override { return onEvent_; }
  EventNotification& OnEventUA() override { return onEventUA_; }

  bool IsDebuggerEnabled() const override { return settings_.debugger; }
  void AddDebuggerLine(const std::string& category, const std::string& line) override;
  std::vector<std::string> DebuggerLines(std::string_view category) const override;
  void LogInfo(std::string_view message) override;
  void LogError(std::string_view message) override;
  AdPacing Pacing() const override { return settings_.pacing; }
  void SetAdvertiserTrackingEnabled(bool enabled) override;

  void Update(float dt) override;

  // ---- the consent prompt, for the desktop back end and tests ----
  bool IsConsentPromptShowing() const { return consentPrompt_.has_value(); }
  std::optional<ConsentPromptMode> ConsentPromptShowingMode() const { return consentPrompt_; }
  // The player's answer; ignored when no prompt is showing.
  void AnswerConsent(bool accepted);

  bool IsStarted() const { return started_; }

 private:
  struct Unit {
    enum class LoadState { Idle, Loading, Ready, Failed };
    AdFormat format;
    FullScreenAdSettings settings;
    std::string_view title;
    LoadState state = LoadState::Idle;
    float timer = 0.0f;
    std::vector<std::function<void(bool)>> loadCallbacks;
    std::deque<AdOutcome> script;
  };
  struct Showing {
    enum class Phase { Opening, Open, FailNext };
    Unit* unit = nullptr;
    AdShowCallbacks callbacks;
    AdOutcome outcome;
    Phase phase = Phase::Opening;
    AdOverlay overlay;
  };
  struct QueuedEvent {
    std::string name;
    ParamMap params;
    bool ua = false;
  };

  void InitializeNow();
  void Load(Unit& unit, std::function<void(bool)> onLoaded);
  void StartLoad(Unit& unit);
  void FinishLoad(Unit& unit);
  void UpdateUnit(Unit& unit, float dt);
  void Show(Unit& unit, const AdShowCallbacks& callbacks, int level);
  void UpdateShowing(float dt);
  void Grant();
  void EndShow(bool hidden, int errorCode);
  void Defer(std::function<void()> action) { deferred_.push_back(std::move(action)); }
  void RunDeferred();
  void DeliverEvents();
  void QueueEvent(std::string name, ParamMap params);
  void SaveState();

  ServiceContext context_;
  KitSettings settings_;
  IMediationService* mediation_;
  JsonLinesSink sink_;

  bool started_ = false;
  bool initialized_ = false;
  int initFramesLeft_ = 0;
  std::vector<std::function<void()>> initCallbacks_;
  ServiceNotification<> onInitialized_;

  Unit rewarded_;
  Unit interstitial_;
  std::unique_ptr<Showing> showing_;
  std::vector<std::function<void()>> deferred_;

  bool bannerShowing_ = false;
  AdShowCallbacks bannerCallbacks_;

  bool consentCompleted_ = false;
  std::optional<ConsentPromptMode> consentPrompt_;
  std::vector<std::function<void(bool)>> consentCallbacks_;
  std::vector<std::string> privacyLinks_;

  mutable std::mutex eventsMutex_;
  std::vector<QueuedEvent> queuedEvents_;
  EventNotification onEvent_;
  EventNotification onEventUA_;

  std::vector<std::pair<std::string, std::vector<std::string>>> debugger_;
};

}  // namespace eng
