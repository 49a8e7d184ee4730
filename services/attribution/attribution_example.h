#pragma once
// The short attribution starter: no deep-link callback. It shares the once-per-process start with
// AttributionIntegration, so a scene carrying both starts the SDK once; its host object, too,
// survives scene loads, so later events still have an SDK to go to.
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/services/attribution_sdk.h"

class AttributionExample : public eng::Component {
  DW_COMPONENT(AttributionExample)

 public:
  // The last started AttributionExample.
  static inline eng::Ref<AttributionExample> Instance;

  void InitAttribution(const std::string& appToken);
  // Logs the event name and builds the event on the Android token; the iOS token is unused here.
  static eng::AttributionEvent GetAttributionEventNameIOSAndroid(const std::string& name,
                                                                 const std::string& iosToken,
                                                                 const std::string& androidToken);

  void Start() override;
};
