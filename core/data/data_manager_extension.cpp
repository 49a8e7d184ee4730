/*
 * Passes each call straight to DataManager and holds no state. The toggle keys differ from those
 * in GameSettings ("sound" there is "IsSoundOn"), so a change made through one class does not show
 * in the other.
 */
#include "core/data/data_manager_extension.h"

#include "core/data/data_manager.h"

int DataManagerExtension::COIN() { return DataManager::GetInt("user_coin", 0); }
void DataManagerExtension::SetCOIN(int value) { DataManager::SetInt("user_coin", value); }
bool DataManagerExtension::SOUND() { return DataManager::GetBool("sound", true); }
void DataManagerExtension::SetSOUND(bool on) { DataManager::SetBool("sound", on); }
bool DataManagerExtension::MUSIC() { return DataManager::GetBool("music", true); }
void DataManagerExtension::SetMUSIC(bool on) { DataManager::SetBool("music", on); }
bool DataManagerExtension::HAPTIC() { return DataManager::GetBool("haptic", true); }
void DataManagerExtension::SetHAPTIC(bool on) { DataManager::SetBool("haptic", on); }
