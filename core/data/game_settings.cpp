/*
 * Each toggle is one DataManager flag, and the getter supplies true when none is saved. The object
 * itself holds nothing, so separate GameSettings instances read the same values.
 */
#include "core/data/game_settings.h"

#include "core/data/data_manager.h"

bool GameSettings::IsSoundOn() const { return DataManager::GetBool("IsSoundOn", true); }
void GameSettings::SetIsSoundOn(bool on) { DataManager::SetBool("IsSoundOn", on); }
bool GameSettings::IsMusicOn() const { return DataManager::GetBool("IsMusicOn", true); }
void GameSettings::SetIsMusicOn(bool on) { DataManager::SetBool("IsMusicOn", on); }
bool GameSettings::IsHapticOn() const { return DataManager::GetBool("IsHapticOn", true); }
void GameSettings::SetIsHapticOn(bool on) { DataManager::SetBool("IsHapticOn", on); }
