#pragma once
// Application constants. The settings-screen texts and the tutorial click count may be replaced by
// remote configuration during loading; the outside services' identifiers come from the services
// settings file at start and are never written to the log.
#include <filesystem>
#include <string>

#include "core/config/game_setting_screen_config.h"
#include "platform/services/service_settings.h"

class Constants {
 public:
  static inline bool TEST_MODE = false;  // test build: debug label, log viewer, attribution sandbox

  static constexpr const char* APPLICATION_NAME = "Dwelvora";
  static constexpr const char* APPLE_ID = "0000000000";
  static constexpr const char* APPLICATION_ID = "com.example.dwelvora";
  // The store listing: the listing address followed by the package identifier.
  static inline const std::string ANDROID_SHORT_LINK =
      std::string("https://store.example.com/apps/details?id=") + APPLICATION_ID;
  static inline const std::string IOS_SHORT_LINK = std::string("https://store.example.com/app/id") + APPLE_ID;

  // The settings screen's links; replaced from "setting_screen_config", whose defaults they are.
  static inline std::string privacy_policy_link = GameSettingScreenConfig{}.privacy_policy_link;
  static inline std::string help_link = GameSettingScreenConfig{}.help_link;
  static inline std::string support_mail = GameSettingScreenConfig{}.support_mail;
  static inline std::string mail_subject = GameSettingScreenConfig{}.mail_subject;

  // The A/B group label: its remote key, under which it is also kept in the preference store.
  static constexpr const char* A_B_TEST_REMOTE_KEY = "Key";
  static constexpr const char* A_B_TEST_REMOTE_DEFAULT_VALUE = "KeyValue";
  static inline int exterior_btn_tutorial_click = 125;  // replaced from "exterior_btn_tutorial_click"

  // Folder of the painted pieces' colour records.
  static constexpr const char* PERSISTANCE_FOLDER_NAME = "Color";

  // Identifiers of the outside services; empty until the services settings provide them.
  static inline std::string SOCIAL_APP_ID;
  static inline std::string MEDIATION_APP_KEY;
  static inline std::string ATTRIBUTION_APP_TOKEN;
  static inline std::string REWARDED_AD_UNIT_ID;
  static inline std::string INTERSTITIAL_AD_UNIT_ID;
  static inline std::string BANNER_AD_UNIT_ID;

  // Takes the identifiers from the services settings (services.json in the data folder); an
  // identifier the settings lack stays empty. Logs which ones are set, never their values.
  static void SetServiceIdentifiers(const eng::ServiceSettings& settings);
  static void LoadServiceIdentifiers(const std::filesystem::path& settingsFile);

  // Puts every replaceable value back to its compiled default and forgets the identifiers.
  static void ResetToDefaults();
};
