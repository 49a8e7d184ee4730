/*
 * Fills and resets the static fields of Constants. The load call reads a settings file and hands
 * the result to the set call, which overwrites all six identifiers together.
 */
#include "core/config/constants.h"

#include "platform/log/log.h"

void Constants::SetServiceIdentifiers(const eng::ServiceSettings& settings) {
  SOCIAL_APP_ID = settings.social.appId;
  MEDIATION_APP_KEY = settings.mediation.appKey;
  ATTRIBUTION_APP_TOKEN = settings.attribution.appToken;
  REWARDED_AD_UNIT_ID = settings.kit.rewarded.unitId;
  INTERSTITIAL_AD_UNIT_ID = settings.kit.interstitial.unitId;
  BANNER_AD_UNIT_ID = settings.kit.bannerUnitId;
  // Which identifiers are set, by name only.
  eng::Log::Info("Service identifiers: {0}", settings.IdentifierSummary());
}

void Constants::LoadServiceIdentifiers(const std::filesystem::path& settingsFile) {
  SetServiceIdentifiers(eng::ServiceSettings::Load(settingsFile));
}

void Constants::ResetToDefaults() {
  TEST_MODE = false;
  // A fresh record supplies the compiled defaults, so the link texts are written in one place
  // only.
  const GameSettingScreenConfig screen;
  privacy_policy_link = screen.privacy_policy_link;
  help_link = screen.help_link;
  support_mail = screen.support_mail;
  mail_subject = screen.mail_subject;
  // Repeats the initialiser in the class declaration, so the two numbers have to change together.
  exterior_btn_tutorial_click = 125;
  for (std::string* id : {&SOCIAL_APP_ID, &MEDIATION_APP_KEY, &ATTRIBUTION_APP_TOKEN, &REWARDED_AD_UNIT_ID,
                          &INTERSTITIAL_AD_UNIT_ID, &BANNER_AD_UNIT_ID}) {
    id->clear();
  }
}
