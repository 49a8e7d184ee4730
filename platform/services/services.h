#pragma once
// The service locator the game reaches the outside services through. Every slot always holds a
// service: the local stand-ins when made by CreateLocal, a null service otherwise, so no caller
// ever tests for presence. The app makes one at start from the data folder; tests make one in
// memory over a temporary folder, or fill single slots with their own fakes.
//
// Update runs the services' frame work (deferred callbacks, load timers, overlays, task
// completions) on the main thread, once per frame, also while the game is paused behind an ad.
#include <memory>
#include <vector>

#include "platform/services/ads_kit.h"
#include "platform/services/attribution_sdk.h"
#include "platform/services/crash_reporter.h"
#include "platform/services/haptics.h"
#include "platform/services/link_opener.h"
#include "platform/services/local_remote_config_service.h"
#include "platform/services/mediation_service.h"
#include "platform/services/remote_config_service.h"
#include "platform/services/service_analytics.h"
#include "platform/services/service_context.h"
#include "platform/services/service_settings.h"
#include "platform/services/share_sheet.h"
#include "platform/services/social_sdk.h"

namespace eng {

class Services {
 public:
  // Every slot holds its null service.
  Services();
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // The local stand-ins, configured from "<dataDir>/services.json".
  static std::unique_ptr<Services> CreateLocal(const ServiceContext& context);
  // The local stand-ins with settings given in memory. `probe` replaces the remote configuration's
  // dependency check (tests).
  static std::unique_ptr<Services> CreateLocal(const ServiceContext& context, const ServiceSettings& settings,
                                               LocalRemoteConfigService::DependencyProbe probe = {});

  IAdsKit& Kit() { return *kit_; }
  IMediationService& Mediation() { return *mediation_; }
  ISocialSdk& Social() { return *social_; }
  IAttributionSdk& Attribution() { return *attribution_; }
  ICrashReporter& CrashReporter() { return *crashReporter_; }
  IRemoteConfigService& RemoteConfig() { return *remoteConfig_; }
  IServiceAnalytics& ServiceAnalytics() { return *serviceAnalytics_; }
  IHaptics& Haptics() { return *haptics_; }
  IShareSheet& ShareSheet() { return *shareSheet_; }
  ILinkOpener& Links() { return *links_; }

  // Replace one service; null puts the null service back. A replaced service stays alive until the
  // locator goes, because others may still refer to it (the kit to its mediation service).
  void SetKit(std::unique_ptr<IAdsKit> service);
  void SetMediation(std::unique_ptr<IMediationService> service);
  void SetSocial(std::unique_ptr<ISocialSdk> service);
  void SetAttribution(std::unique_ptr<IAttributionSdk> service);
  void SetCrashReporter(std::unique_ptr<ICrashReporter> service);
  void SetRemoteConfig(std::unique_ptr<IRemoteConfigService> service);
  void SetServiceAnalytics(std::unique_ptr<IServiceAnalytics> service);
  void SetHaptics(std::unique_ptr<IHaptics> service);
  void SetShareSheet(std::unique_ptr<IShareSheet> service);
  void SetLinks(std::unique_ptr<ILinkOpener> service);

  // The process-wide locator that the game's static code reaches the services through. Until one
  // is installed it holds only null services. Main thread only.
  static Services& Current();
  // Installs `services` as the current locator (null: a fresh one of null services) and hands back
  // the previous one, which the caller keeps alive while anything may still refer to it.
  static std::unique_ptr<Services> SetCurrent(std::unique_ptr<Services> services);

  const ServiceSettings& Settings() const { return settings_; }
  const ServiceContext& Context() const { return context_; }

  // Once per frame on the main thread, with the unscaled frame time.
  void Update(float dt);

 private:
  template <class I, class Null>
  void Replace(std::shared_ptr<I>& slot, std::unique_ptr<I> service);

  ServiceContext context_;
  ServiceSettings settings_;
  std::vector<std::shared_ptr<void>> retired_;  // destroyed last
  std::shared_ptr<IMediationService> mediation_;
  std::shared_ptr<IAdsKit> kit_;  // refers to the mediation service, so it goes first
  std::shared_ptr<ISocialSdk> social_;
  std::shared_ptr<IAttributionSdk> attribution_;
  std::shared_ptr<ICrashReporter> crashReporter_;
  std::shared_ptr<IRemoteConfigService> remoteConfig_;
  std::shared_ptr<IServiceAnalytics> serviceAnalytics_;
  std::shared_ptr<IHaptics> haptics_;
  std::shared_ptr<IShareSheet> shareSheet_;
  std::shared_ptr<ILinkOpener> links_;
};

}  // namespace eng
