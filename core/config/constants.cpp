#include "core/config/constants.h"

#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/json/json_reader.h"
#include "platform/log/log.h"

namespace {

struct IdentifierEntry {
  std::array<std::string_view, 3> path;  // empty parts end the path
  std::string* target;
};

std::array<IdentifierEntry, 6> IdentifierEntries() {
  return {{
      {{"social", "appId", ""}, &Constants::SOCIAL_APP_ID},
      {{"mediation", "appKey", ""}, &Constants::MEDIATION_APP_KEY},
      {{"attribution", "appToken", ""}, &Constants::ATTRIBUTION_APP_TOKEN},
      {{"kit", "rewarded", "unitId"}, &Constants::REWARDED_AD_UNIT_ID},
      {{"kit", "interstitial", "unitId"}, &Constants::INTERSTITIAL_AD_UNIT_ID},
      {{"kit", "banner", "unitId"}, &Constants::BANNER_AD_UNIT_ID},
  }};
}

std::string PathText(const IdentifierEntry& entry) {
  std::string text;
  for (std::string_view part : entry.path) {
    if (part.empty()) break;
    if (!text.empty()) text += '.';
    text += part;
  }
  return text;
}

void ClearIdentifiers() {
  for (const IdentifierEntry& entry : IdentifierEntries()) entry.target->clear();
}

}  // namespace

bool Constants::LoadServiceIdentifiersFromText(std::string_view text, std::string_view origin) {
  ClearIdentifiers();
  eng::Json::Document doc;
  std::string error;
  if (!doc.Parse(text, &error) || doc.Root().GetKind() != eng::Json::Kind::Object) {
    eng::Log::Error(
        "Service identifiers: {0} is not a readable JSON object ({1}); the services run unidentified", origin,
        error.empty() ? std::string("not an object") : error);
    return false;
  }
  std::string missing;
  for (const IdentifierEntry& entry : IdentifierEntries()) {
    eng::Json::ValueRef value = doc.Root();
    for (std::string_view part : entry.path) {
      if (part.empty()) break;
      value = value.Find(part);
    }
    std::string id;
    if (value.ReadString(id) && !id.empty()) {
      *entry.target = std::move(id);
    } else {
      if (!missing.empty()) missing += ", ";
      missing += PathText(entry);
    }
  }
  // Names only: the values themselves stay out of every log.
  if (!missing.empty()) eng::Log::Warning("Service identifiers: {0} has no text for {1}", origin, missing);
  return true;
}

bool Constants::LoadServiceIdentifiers(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    ClearIdentifiers();
    eng::Log::Warning("Service identifiers: {0} not found; the services run unidentified", file.string());
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return LoadServiceIdentifiersFromText(text.str(), file.string());
}

void Constants::ResetToDefaults() {
  TEST_MODE = false;
  const GameSettingScreenConfig screen;
  privacy_policy_link = screen.privacy_policy_link;
  help_link = screen.help_link;
  support_mail = screen.support_mail;
  mail_subject = screen.mail_subject;
  exterior_btn_tutorial_click = 125;
  ClearIdentifiers();
}
