/*
 * Fills the registered config's AdsSettings in layers: remembered values first, then each usable
 * remote value on top. The merged record is saved, so this run's values become the fallback of the
 * next one, and is then listed in the kit's debugger. ParseStrictInt and TruncateToInt decide what
 * is usable and answer with an empty optional otherwise. The GameConfig must be registered before
 * LoadValues runs; without it nothing is read or saved.
 */
#include "services/ads/set_mediation_remote_config_value_to_game.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/config/config_manager.h"
#include "core/config/game_config.h"
#include "platform/log/log.h"
#include "platform/services/services.h"
#include "services/ads/ads_settings_store.h"

// Strips blanks and one sign, then reads the digits as a 64-bit number and checks the int range
// last. " -42 " becomes "42" with negative set and gives -42, while an empty text or a lone sign
// gives nothing.
std::optional<int> SetMediationRemoteConfigValueToGame::ParseStrictInt(std::string_view text) {
  auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // A second sign must be refused here because from_chars accepts a leading minus itself: "--5"
  // would otherwise be read as -5 and negated to 5.
  if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
  long long magnitude = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  // The end test rejects trailing text such as "300ms" or "3.5", of which from_chars would read
  // just the leading digits. Numbers too large for long long are reported through ec.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Negating in 64 bits lets -2147483648 through, although its magnitude does not fit an int.
  const long long value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<int> SetMediationRemoteConfigValueToGame::TruncateToInt(float value) {
  // 2^31 is exactly representable; every float below it in magnitude truncates into range.
  if (!std::isfinite(value) || value >= 2147483648.0f || value < -2147483648.0f) return std::nullopt;
  return static_cast<int>(value);
}

namespace {

// Writes out only on success, so the caller must have put the fallback there already. A kit value
// of 30.9 stores 30; NaN leaves the old number and logs it.
void LoadTimer(const char* field, float kitValue, int& out) {
  if (std::optional<int> v = SetMediationRemoteConfigValueToGame::TruncateToInt(kitValue)) {
    out = *v;
  } else {
    eng::Log::Warning(
        "SetMediationRemoteConfigValueToGame: the kit's {0} is not a usable number; {1} is kept", field, out);
  }
}

}  // namespace

void SetMediationRemoteConfigValueToGame::LoadValues() {
  const auto& config = ConfigManager<GameConfigSystem::GameConfig>::GetConfig();
  if (!config) {
    eng::Log::Error(
        "SetMediationRemoteConfigValueToGame: no GameConfig is registered; pacing values not loaded");
    return;
  }
  AdsSettings& ads = config->adsSettings;
  // Has to come before the remote reads: it supplies the values that stay when one of them is
  // rejected.
  AdsSettingsStore::LoadDefault(ads);

  eng::Services& services = eng::Services::Current();
  eng::IAdsKit& kit = services.Kit();
  const eng::AdPacing pacing = kit.Pacing();
  LoadTimer("minimum interstitial interval", pacing.minInterstitialInterval, ads.interstitialTimer);
  LoadTimer("reward-video-to-interstitial timer", pacing.rewardVideoInterstitialTimer,
            ads.rvInterstitialTimer);
  LoadTimer("interstitial start timer", pacing.interstitialStartTimer, ads.interstitialStartTime);
  // A bool has no unusable values, so the kit's switch replaces the remembered one without a test.
  ads.bannersDisabled = pacing.bannersDisabled;

  const std::string clickFrequency =
      services.Mediation().GetVariable(kClickFrequencyVariable, kClickFrequencyDefault);
  if (std::optional<int> v = ParseStrictInt(clickFrequency)) {
    ads.clickFrequency = *v;
  } else {
    eng::Log::Warning(
        "SetMediationRemoteConfigValueToGame: the mediation variable \"clickFrequency\" is not a whole "
        "number; {0} "
        "is kept",
        ads.clickFrequency);
  }

  // Saved after all remote values are merged, with rejected ones written back at their remembered
  // value.
  AdsSettingsStore::SetDefault(ads);
  eng::Log::Info("SetMediationRemoteConfigValueToGame: mediation remote pacing values loaded");

  const std::string category = kDebuggerCategory;
  kit.AddDebuggerLine(category, eng::Log::Format("clickFrequency : {0}", ads.clickFrequency));
  kit.AddDebuggerLine(category, eng::Log::Format("MinInterstitialInterval : {0}", ads.interstitialTimer));
  kit.AddDebuggerLine(category,
                      eng::Log::Format("RewardVideoInterstitialTimer : {0}", ads.rvInterstitialTimer));
  kit.AddDebuggerLine(category, eng::Log::Format("InterstitialStartTimer : {0}", ads.interstitialStartTime));
  kit.AddDebuggerLine(category,
                      eng::Log::Format("BannersDisabled : {0}", ads.bannersDisabled ? "True" : "False"));
}
