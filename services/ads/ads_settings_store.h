#pragma once
// The advertisement pacing record as remembered in the preference store, under keys named after its
// fields. The remembered defaults differ from the record's constructor values on purpose: a game
// that never loaded pacing from the kit starts interstitials late (60 s) and spaces them after a
// rewarded advertisement (15 s).
#include "core/config/ads_settings.h"

namespace AdsSettingsStore {

inline constexpr int kDefaultClickFrequency = 300;
inline constexpr int kDefaultInterstitialStartTime = 60;
inline constexpr int kDefaultRvInterstitialTimer = 15;
inline constexpr int kDefaultInterstitialTimer = 15;
inline constexpr bool kDefaultBannersDisabled = true;

// Reads the five fields from the store (absent keys give the defaults above).
void LoadDefault(AdsSettings& settings);
// Writes the five fields; the flag as 1 or 0.
void SetDefault(const AdsSettings& settings);

}  // namespace AdsSettingsStore
