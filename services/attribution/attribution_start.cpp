/*
 * Builds the configuration and performs the guarded start for both starters. The SDK's own
 * IsStarted state is the guard, so no flag is kept here.
 */
#include "services/attribution/attribution_start.h"

#include "core/util/dont_destroy_object.h"
#include "platform/log/log.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "platform/services/services.h"

eng::AttributionConfig MakeAttributionConfig(const std::string& appToken, bool testMode) {
  eng::AttributionConfig config;
  config.appToken = appToken;
  config.environment =
      testMode ? eng::AttributionEnvironment::Sandbox : eng::AttributionEnvironment::Production;
  config.allowSuppressLogLevel = true;
  config.logLevel = testMode ? eng::AttributionLogLevel::Verbose : eng::AttributionLogLevel::Info;
  config.sendInBackground = true;
  return config;
}

eng::GameObject* StartAttributionSdk(eng::AttributionConfig config, const char* starter) {
  eng::IAttributionSdk& sdk = eng::Services::Current().Attribution();
  // Checked before the host is created, so a second starter leaves no extra object in the scene.
  if (sdk.IsStarted()) {
    eng::Log::Warning("{0}: the attribution SDK is already running; it is not started a second time",
                      starter);
    return nullptr;
  }
  eng::GameObject* host = eng::GameObject::Create(sdk.HostObjectName());
  host->AddComponent<AttributionSdkHost>();
  host->AddComponent<DontDestroyObject>();
  // The host has to exist before the start, because its name goes into the configuration as the
  // receiver of deep links.
  config.deeplinkReceiver = host->GetName();
  if (!sdk.Start(config)) {
    // The SDK said why; a host without a running SDK would only mislead.
    eng::Destroy(host);
    // A failed start looks the same to the caller as an SDK already running: null.
    return nullptr;
  }
  return host;
}
