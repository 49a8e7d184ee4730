#include "platform/services/services.h"

#include "platform/services/local_ads_kit.h"
#include "platform/services/local_attribution_sdk.h"
#include "platform/services/local_crash_reporter.h"
#include "platform/services/local_haptics.h"
#include "platform/services/local_link_opener.h"
#include "platform/services/local_mediation_service.h"
#include "platform/services/local_service_analytics.h"
#include "platform/services/local_share_sheet.h"
#include "platform/services/local_social_sdk.h"
#include "platform/services/null_services.h"

namespace eng {

Services::Services()
    : mediation_(std::make_shared<NullMediationService>()),
      kit_(std::make_shared<NullAdsKit>()),
      social_(std::make_shared<NullSocialSdk>()),
      attribution_(std::make_shared<NullAttributionSdk>()),
      crashReporter_(std::make_shared<NullCrashReporter>()),
      remoteConfig_(std::make_shared<NullRemoteConfigService>()),
      serviceAnalytics_(std::make_shared<NullServiceAnalytics>()),
      haptics_(std::make_shared<NullHaptics>()),
      shareSheet_(std::make_shared<NullShareSheet>()),
      links_(std::make_shared<NullLinkOpener>()) {}

Services::~Services() {
  // The kit refers to the mediation service: release it first, whatever the member order.
  kit_.reset();
}

std::unique_ptr<Services> Services::CreateLocal(const ServiceContext& context) {
  return CreateLocal(context, ServiceSettings::Load(context.File(std::string(kServiceSettingsFileName))));
}

std::unique_ptr<Services> Services::CreateLocal(const ServiceContext& context,
                                                const ServiceSettings& settings,
                                                LocalRemoteConfigService::DependencyProbe probe) {
  auto services = std::make_unique<Services>();
  services->context_ = context;
  services->settings_ = settings;
  // Kept in a local of the concrete type so the kit can be given its raw pointer. Moving the
  // shared_ptr into its slot afterwards leaves the object at the same address, so that pointer
  // stays valid.
  auto mediation = std::make_shared<LocalMediationService>(settings.mediation);
  services->kit_ = std::make_shared<LocalAdsKit>(context, settings.kit, mediation.get());
  services->mediation_ = std::move(mediation);
  services->social_ = std::make_shared<LocalSocialSdk>(context, settings.social);
  services->attribution_ = std::make_shared<LocalAttributionSdk>(context, settings.attribution);
  services->crashReporter_ = std::make_shared<LocalCrashReporter>(context);
  services->remoteConfig_ =
      std::make_shared<LocalRemoteConfigService>(context, settings.remoteConfig, std::move(probe));
  services->serviceAnalytics_ = std::make_shared<LocalServiceAnalytics>(context);
  services->haptics_ = std::make_shared<LocalHaptics>();
  services->shareSheet_ = std::make_shared<LocalShareSheet>(context);
  services->links_ = std::make_shared<LocalLinkOpener>(context, settings.links);
  return services;
}

template <class I, class Null>
void Services::Replace(std::shared_ptr<I>& slot, std::unique_ptr<I> service) {
  // Must come before the slot is overwritten, or the old service could be destroyed here while
  // still referred to. The shared_ptr<void> keeps the original deleter, so the right destructor
  // runs later. This also lets a callback inside Update replace its own service.
  retired_.push_back(std::move(slot));
  if (service) {
    slot = std::shared_ptr<I>(std::move(service));
  } else {
    slot = std::make_shared<Null>();
  }
}

// Null cannot be deduced from the arguments, so each setter names its interface and null type
// explicitly.
void Services::SetKit(std::unique_ptr<IAdsKit> s) { Replace<IAdsKit, NullAdsKit>(kit_, std::move(s)); }
// The current kit is not rewired: it was built with the earlier mediation service, which stays
// alive but no longer gets Update. Install a new kit as well if it must use the new service.
void Services::SetMediation(std::unique_ptr<IMediationService> s) {
  Replace<IMediationService, NullMediationService>(mediation_, std::move(s));
}
void Services::SetSocial(std::unique_ptr<ISocialSdk> s) {
  Replace<ISocialSdk, NullSocialSdk>(social_, std::move(s));
}
void Services::SetAttribution(std::unique_ptr<IAttributionSdk> s) {
  Replace<IAttributionSdk, NullAttributionSdk>(attribution_, std::move(s));
}
void Services::SetCrashReporter(std::unique_ptr<ICrashReporter> s) {
  Replace<ICrashReporter, NullCrashReporter>(crashReporter_, std::move(s));
}
void Services::SetRemoteConfig(std::unique_ptr<IRemoteConfigService> s) {
  Replace<IRemoteConfigService, NullRemoteConfigService>(remoteConfig_, std::move(s));
}
void Services::SetServiceAnalytics(std::unique_ptr<IServiceAnalytics> s) {
  Replace<IServiceAnalytics, NullServiceAnalytics>(serviceAnalytics_, std::move(s));
}
void Services::SetHaptics(std::unique_ptr<IHaptics> s) {
  Replace<IHaptics, NullHaptics>(haptics_, std::move(s));
}
void Services::SetShareSheet(std::unique_ptr<IShareSheet> s) {
  Replace<IShareSheet, NullShareSheet>(shareSheet_, std::move(s));
}
void Services::SetLinks(std::unique_ptr<ILinkOpener> s) {
  Replace<ILinkOpener, NullLinkOpener>(links_, std::move(s));
}

namespace {
std::unique_ptr<Services>& CurrentSlot() {
  static std::unique_ptr<Services> current;
  return current;
}
}  // namespace

// The reference holds only while this locator is installed or its previous owner keeps it alive,
// so fetch it again after SetCurrent.
Services& Services::Current() {
  std::unique_ptr<Services>& slot = CurrentSlot();
  if (!slot) slot = std::make_unique<Services>();
  return *slot;
}

// Returns null if no locator was installed or created yet. Passing null empties the slot, and the
// next Current() fills it. Ignoring the result destroys the old locator at once.
std::unique_ptr<Services> Services::SetCurrent(std::unique_ptr<Services> services) {
  std::unique_ptr<Services> previous = std::move(CurrentSlot());
  CurrentSlot() = std::move(services);
  return previous;
}

// Mediation runs before the kit, so a kit waiting on it can see the state reached in the same
// frame. Slots left out here get no frame work.
void Services::Update(float dt) {
  mediation_->Update(dt);
  kit_->Update(dt);
  social_->Update(dt);
  attribution_->Update(dt);
  remoteConfig_->Update(dt);
}

}  // namespace eng
