/*
 * Reads the attribution identifiers from the current services settings on each call, caching
 * nothing.
 */
#include "services/attribution/attribution_ids.h"

#include "platform/services/services.h"

std::string AttributionIDs::android() { return eng::Services::Current().Settings().attribution.appToken; }

std::string AttributionIDs::iOS() { return {}; }

eng::AttributionTokenPair AttributionIDs::EventTokens(const std::string& eventName) {
  const eng::AttributionTokenPair* pair =
      eng::Services::Current().Settings().attribution.FindEventTokens(eventName);
  // A null pair means an unlisted event; the caller gets a copy, never a pointer into the
  // settings.
  return pair ? *pair : eng::AttributionTokenPair{};
}
