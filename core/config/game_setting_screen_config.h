#pragma once
// The settings screen's links. Remote key "setting_screen_config"; its values are copied into
// Constants, so the defaults here are the compiled Constants.
#include <string>

#include "platform/json/json_fields.h"

struct GameSettingScreenConfig {
  std::string privacy_policy_link = "https://dwelvora.example.com/privacy";
  std::string help_link = "https://dwelvora.example.com/help";
  std::string support_mail = "support@dwelvora.example.com";
  std::string mail_subject = " - Support Request - Dwelvora";

  DW_JSON_FIELDS(GameSettingScreenConfig, privacy_policy_link, help_link, support_mail, mail_subject)
};
