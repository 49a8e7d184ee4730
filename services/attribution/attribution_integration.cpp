/*
 * Starts the SDK with the shared configuration plus a callback that logs deferred deep links.
 */
#include "services/attribution/attribution_integration.h"

#include "core/config/constants.h"
#include "platform/log/log.h"
#include "services/attribution/attribution_ids.h"
#include "services/attribution/attribution_start.h"

void AttributionIntegration::DeferredDeeplinkCallback(const std::string& deeplinkURL) {
  std::string shown = deeplinkURL;
  // Cuts at whichever of the two marks comes first: "abc?d=1#e" becomes "abc". With neither
  // present, find_first_of gives npos and the whole text stays.
  if (!Constants::TEST_MODE) shown = shown.substr(0, shown.find_first_of("?#"));
  eng::Log::Info("Deeplink URL: {0}", shown);
}

void AttributionIntegration::Start() {
  eng::AttributionConfig config = MakeAttributionConfig(AttributionIDs::android(), Constants::TEST_MODE);
  // Must be set before the next statement, which moves the configuration away.
  config.deferredDeeplinkCallback = &AttributionIntegration::DeferredDeeplinkCallback;
  StartAttributionSdk(std::move(config), TypeName);
}
