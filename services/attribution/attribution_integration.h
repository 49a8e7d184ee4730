#pragma once
// Starts install attribution when its object is activated during loading, with the deferred
// deep-link callback, on a host object that lives for the rest of the run.
#include <string>

#include "core/util/make_singleton.h"

class AttributionIntegration : public MakeSingleton<AttributionIntegration> {
  DW_COMPONENT(AttributionIntegration)

 public:
  // Logs "Deeplink URL: " and the link. The query and fragment can carry campaign identifiers, so
  // outside test builds they are left out.
  static void DeferredDeeplinkCallback(const std::string& deeplinkURL);

  void Start() override;
};
