#pragma once
// Loads the advertisement pacing once, at the last loading step: the kit's remotely configured
// timers and banner switch plus the mediation variable "clickFrequency", into the AdsSettings of the
// registered GameConfig, which is then remembered in the preference store. Remote values are
// untrusted: a timer that is not a finite number within the int range, or a "clickFrequency" that is
// not a plain decimal integer, keeps the remembered value (logged).
#include <optional>
#include <string_view>

class SetMediationRemoteConfigValueToGame {
 public:
  static constexpr const char* kDebuggerCategory = "Remote config";
  static constexpr const char* kClickFrequencyVariable = "clickFrequency";
  static constexpr const char* kClickFrequencyDefault = "300";

  void LoadValues();

  // Optional blanks around an optional sign and decimal digits, within the int range.
  static std::optional<int> ParseStrictInt(std::string_view text);
  // Truncated toward zero; nothing for NaN, infinities and values outside the int range.
  static std::optional<int> TruncateToInt(float value);
};
