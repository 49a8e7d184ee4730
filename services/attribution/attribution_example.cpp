/*
 * Starts attribution with the configured application token through the start shared with the other
 * starter, and builds single events on the Android token.
 */
#include "services/attribution/attribution_example.h"

#include "core/config/constants.h"
#include "platform/log/log.h"
#include "services/attribution/attribution_ids.h"
#include "services/attribution/attribution_start.h"

void AttributionExample::Start() {
  // Set before the start is attempted, so Instance refers to this component even when the SDK was
  // already running.
  Instance = this;
  InitAttribution(AttributionIDs::android());
}

void AttributionExample::InitAttribution(const std::string& appToken) {
  StartAttributionSdk(MakeAttributionConfig(appToken, Constants::TEST_MODE), TypeName);
}

eng::AttributionEvent AttributionExample::GetAttributionEventNameIOSAndroid(const std::string& name,
                                                                            const std::string& iosToken,
                                                                            const std::string& androidToken) {
  eng::Log::Info("{0}", name);
  return eng::AttributionEvent(androidToken);
}
