#pragma once
// The game's identifiers at the attribution service. They are configuration, not code: each is read
// from the services settings of the current service locator when asked for, and none is ever
// written to the log. An identifier the settings lack reads as empty, and the SDK refuses it.
#include <string>

#include "platform/services/service_settings.h"

class AttributionIDs {
 public:
  // The application token (12 lowercase letters or digits) that both starters use.
  static std::string android();
  // The iOS build's application token; this build has none, so it is empty.
  static std::string iOS();
  static std::string GetAttributionID() { return android(); }

  // The two event tokens listed for an event sent on its own (the rewarded-advertisement
  // milestones); empty texts when the settings list none.
  static eng::AttributionTokenPair EventTokens(const std::string& eventName);
};
