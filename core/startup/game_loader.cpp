/*
 * Links the start-up services to the loading scene. The static half subscribes to the mediation
 * service and the kit, and shows the consent prompt from the mediation callback; the component
 * half polls the kit each frame and then raises onGameReadyToStart. The two halves share no flag:
 * the wait asks the kit itself.
 */
#include "core/startup/game_loader.h"

#include "platform/log/log.h"
#include "platform/services/services.h"
#include "services/remoteconfig/startup_deadline.h"

namespace {

// The subscriptions of the load-time hook, with the services they were made on.
struct HookState {
  eng::IMediationService* mediation = nullptr;
  int mediationSubscription = 0;
  eng::IAdsKit* kit = nullptr;
  int kitSubscription = 0;
};

HookState& Hooks() {
  static HookState state;
  return state;
}

// Clearing the record after unsubscribing makes a second call do nothing, so OnGameStart and
// Shutdown can both call it at any time.
void DropHooks() {
  HookState& h = Hooks();
  if (h.mediation) h.mediation->OnInitialized().Unsubscribe(h.mediationSubscription);
  if (h.kit) h.kit->OnInitialized().Unsubscribe(h.kitSubscription);
  h = HookState{};
}

}  // namespace

void GameLoader::OnGameStart() {
  DropHooks();
  HookState& h = Hooks();
  eng::Services& services = eng::Services::Current();
  h.mediation = &services.Mediation();
  h.mediationSubscription = h.mediation->OnInitialized().Subscribe(
      [](const eng::MediationConfiguration& configuration) { OnMediationInit(configuration); });
  h.kit = &services.Kit();
  h.kitSubscription = h.kit->OnInitialized().Subscribe([] { OnInitialized(); });
}

void GameLoader::Shutdown() {
  DropHooks();
  sdkConfiguration.reset();
}

void GameLoader::OnMediationInit(const eng::MediationConfiguration& configuration) {
  // Stored before the early returns below, so the configuration is kept even when no prompt is
  // shown.
  sdkConfiguration = configuration;
  eng::Log::Info("Consent dialog state: {0}", configuration.consentDialogState);
  if (configuration.consentDialogState != 1) return;
  eng::IAdsKit& kit = eng::Services::Current().Kit();
  if (kit.IsConsentCompleted()) return;
  if (kit.CanShowConsent()) {
    kit.ShowConsent(eng::ConsentPromptMode::Startup);
    eng::Log::Info("{0}", kit.IsConsentCompleted() ? "True" : "False");
  } else {
    eng::Log::Info("Skip GDPR");
  }
}

void GameLoader::OnInitialized() { eng::Log::Info("Vorn Kit Initialized"); }

bool GameLoader::CanShowGDPR() { return eng::Services::Current().Kit().CanShowConsent(); }

void GameLoader::ShowGDPRForSettingScreen() {
  eng::Services::Current().Kit().ShowConsent(eng::ConsentPromptMode::Settings);
}

void GameLoader::Start() { StartCoroutine(WaitForKitAndStart()); }

eng::Routine GameLoader::WaitForKitAndStart() {
  StartupDeadline deadline(kitDeadlineSeconds);
  // The kit is tested before the first wait, so one that is already initialised costs no frame
  // here.
  while (!eng::Services::Current().Kit().IsInitialized()) {
    if (deadline.Passed()) {
      eng::Log::Error("GameLoader: the kit did not report itself initialised within {0} s; loading goes on",
                      kitDeadlineSeconds);
      break;
    }
    co_await eng::NextFrame();
  }
  eng::ISocialSdk& social = eng::Services::Current().Social();
  if (social.IsInitialized()) {
    social.ActivateApp();
  } else {
    social.Initialize();
  }
  // Reached after a passed deadline as well, so listeners must not take the event as proof that
  // the kit is initialised.
  onGameReadyToStart.Invoke();
}
