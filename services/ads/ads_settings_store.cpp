/*
 * Copies the five pacing fields between an AdsSettings and the preference store. A field must keep
 * the same key and type in LoadDefault and SetDefault, or the value saved by one would not be
 * found by the other.
 */
#include "services/ads/ads_settings_store.h"

#include "core/data/data_manager.h"

namespace AdsSettingsStore {

// All five fields are overwritten, so whatever the record held before is lost.
void LoadDefault(AdsSettings& s) {
  s.clickFrequency = DataManager::GetInt("clickFrequency", kDefaultClickFrequency);
  s.interstitialStartTime = DataManager::GetInt("interstitialStartTime", kDefaultInterstitialStartTime);
  s.rvInterstitialTimer = DataManager::GetInt("rvInterstitialTimer", kDefaultRvInterstitialTimer);
  s.interstitialTimer = DataManager::GetInt("interstitialTimer", kDefaultInterstitialTimer);
  s.bannersDisabled = DataManager::GetBool("bannersDisabled", kDefaultBannersDisabled);
}

void SetDefault(const AdsSettings& s) {
  DataManager::SetInt("clickFrequency", s.clickFrequency);
  DataManager::SetInt("interstitialStartTime", s.interstitialStartTime);
  DataManager::SetInt("rvInterstitialTimer", s.rvInterstitialTimer);
  DataManager::SetInt("interstitialTimer", s.interstitialTimer);
  DataManager::SetBool("bannersDisabled", s.bannersDisabled);
}

}  // namespace AdsSettingsStore
