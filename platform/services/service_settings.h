#pragma once
// The one settings file of the service stand-ins ("services.json" in the data folder): behaviour
// switches for tests and demos, and every identifier and token of the outside services. Read once
// at start. A missing file gives the built-in defaults (identifiers empty); a malformed file is
// logged and gives the defaults; unknown keys are ignored; a key of the wrong type keeps its default
// and is logged. Identifier values are never logged, only whether each one is set.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/ad_types.h"
#include "platform/services/remote_config_types.h"

namespace eng {

inline constexpr std::string_view kServiceSettingsFileName = "services.json";

struct FullScreenAdSettings {
  std::string unitId;  // identifier
  bool available = true;
  float loadDelaySeconds = 2.0f;
  float countdownSeconds = 5.0f;
  float closableAfterSeconds = 0.0f;
  std::vector<AdOutcome> outcomes;  // headless script, consumed in order
};

struct KitSettings {
  int initDelayFrames = 1;  // used only when there is no mediation service to wait for
  bool offline = false;     // initialises anyway, but never fills an ad
  bool debugger = false;
  bool pauseGameWhileShowing = true;
  float retryDelaySeconds = 10.0f;  // after a failed load; 0 waits for the next explicit load
  bool selfEvents = false;          // the kit logs its own impression events
  std::vector<std::string> uaEvents;
  bool consentCanShow = true;
  bool consentHeadlessAccept = true;
  FullScreenAdSettings rewarded{};
  FullScreenAdSettings interstitial{"", true, 2.0f, 3.0f, 3.0f, {}};
  std::string bannerUnitId;  // identifier
  bool bannerAvailable = true;
  AdPacing pacing;
};

struct MediationSettings {
  std::string appKey;          // identifier
  int consentDialogState = 2;  // 0 unknown, 1 applies, 2 does not apply
  int initDelayFrames = 1;
  std::vector<std::pair<std::string, std::string>> variables;
};

struct SocialSettings {
  std::string appId;  // identifier
  int initDelayFrames = 1;
};

struct AttributionTokenPair {
  std::string android;
  std::string ios;
};

struct AttributionSettings {
  std::string appToken;          // identifier
  std::string deferredDeeplink;  // empty: none
  int deeplinkDelayFrames = 3;
  // Tokens of named events sent on their own (the reward milestones), per platform.
  std::vector<std::pair<std::string, AttributionTokenPair>> eventTokens;  // identifiers
  // The game's static table of event tokens, in its order.
  std::vector<std::pair<std::string, std::string>> tokenTable;  // identifiers

  // The tokens listed under a name, or null.
  const AttributionTokenPair* FindEventTokens(std::string_view name) const;
};

struct RemoteConfigServiceSettings {
  std::string projectId;  // identifier
  DependencyStatus dependency = DependencyStatus::Available;
  int dependencyDelayMs = 20;
  RemoteFetchMode fetch = RemoteFetchMode::Success;
  float fetchDelaySeconds = 0.1f;
  int taskDelayFrames = 1;
  // Deadlines the start-up chain applies to its waits; a missed one counts as a failure.
  float dependencyDeadlineSeconds = 5.0f;
  float fetchDeadlineSeconds = 10.0f;
  float taskDeadlineSeconds = 5.0f;
};

struct LinkSettings {
  bool openExternally = true;  // never in headless runs
};

struct ServiceSettings {
  // The game's developer mode (its tools and the developer menu); the command line can also set it.
  bool developerMode = false;
  KitSettings kit;
  MediationSettings mediation;
  SocialSettings social;
  AttributionSettings attribution;
  RemoteConfigServiceSettings remoteConfig;
  LinkSettings links;

  // Reads the settings file; see the top of this file for the failure rules.
  static ServiceSettings Load(const std::filesystem::path& file);
  // Reads settings from JSON text; `origin` names the source in log lines.
  static ServiceSettings Parse(std::string_view text, std::string_view origin);

  // "social application id set, mediation application key missing, ..." (never the values).
  std::string IdentifierSummary() const;
};

}  // namespace eng
