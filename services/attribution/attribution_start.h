#pragma once
// What the two attribution starters share: the configuration they build and a start that runs the
// SDK at most once per process, however many starters a scene carries.
#include <string>

#include "platform/scene/component.h"
#include "platform/services/attribution_sdk.h"

// Marks the object that holds the attribution SDK's place in the scene.
class AttributionSdkHost : public eng::Component {
  DW_COMPONENT(AttributionSdkHost)
};

// The application token; sandbox and verbose logging in test builds, production and information
// otherwise; the suppressed log level allowed; sending in the background on.
eng::AttributionConfig MakeAttributionConfig(const std::string& appToken, bool testMode);

// Makes the SDK's host object (named as the SDK asks, carrying AttributionSdkHost and the
// keep-across-scenes component) and starts the SDK with `config`. When the SDK already runs, the
// second starter is logged and nothing more happens. Returns the host object, or null when nothing
// was started.
eng::GameObject* StartAttributionSdk(eng::AttributionConfig config, const char* starter);
