#pragma once
// Pacing of full-screen and banner advertisements, filled from the advertising kit at the end of
// loading. These are the constructor values; the values remembered in the preference store differ
// and belong to the advertisement manager.
#include "platform/json/json_fields.h"

struct AdsSettings {
  int clickFrequency = 300;        // counted button clicks between two interstitials
  int interstitialStartTime = 15;  // seconds of engine time before the first interstitial
  int rvInterstitialTimer = 0;     // seconds between a rewarded ad and the next interstitial
  int interstitialTimer = 15;      // seconds between two interstitials
  bool bannersDisabled = true;

  DW_JSON_FIELDS(AdsSettings, clickFrequency, interstitialStartTime, rvInterstitialTimer, interstitialTimer,
                 bannersDisabled)
};
