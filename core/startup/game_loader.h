#pragma once
// The loader of the loading scene. Before any scene exists, OnGameStart registers for the
// initialisation notifications of the mediation service and the publisher's kit (the consent prompt
// is shown from there when consent applies and is not given yet). In the loading scene it waits until
// the kit reports itself initialised, starts or wakes the social SDK and raises onGameReadyToStart.
//
// The kit always reports itself initialised, offline too; should it not within kitDeadlineSeconds,
// the loader logs it and goes on, so the player is never held on the loading screen.
#include <optional>

#include "platform/event/event.h"
#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/services/mediation_service.h"

class GameLoader : public eng::Component {
  DW_COMPONENT(GameLoader)

 public:
  // The configuration the mediation service reported at its initialisation; the settings screen reads
  // its consent-dialog state.
  static inline std::optional<eng::MediationConfiguration> sdkConfiguration;

  // Raised once the kit is initialised and the social SDK started.
  eng::Event<> onGameReadyToStart;
  double kitDeadlineSeconds = 10.0;

  // The load-time hook: subscribes OnMediationInit and OnInitialized to the current services (a
  // second call replaces the first subscriptions).
  static void OnGameStart();
  static void OnMediationInit(const eng::MediationConfiguration& configuration);
  static void OnInitialized();

  // Whether the kit's consent module can show its prompt; shows it in the settings mode.
  static bool CanShowGDPR();
  static void ShowGDPRForSettingScreen();

  // Drops the subscriptions and the stored configuration (at the end of the process).
  static void Shutdown();

  void Start() override;

 private:
  eng::Routine WaitForKitAndStart();
};
