/*
 * Finds a token by scanning the settings table in order, stopping at the first matching name.
 */
#include "services/attribution/attribution_event_tokens.h"

#include "platform/services/services.h"

std::string ATTRIBUTION_EVENT_TOKENS::Get(std::string_view name) {
  for (const auto& [key, token] : eng::Services::Current().Settings().attribution.tokenTable) {
    if (key == name) return token;
  }
  return {};
}
