/*
 * Turns registered factories into live members on request: registration fills a function-local
 * list, Init copies it and builds a member from each usable factory, and SetDefaultData folds
 * those members' defaults together. A type registered after Init has no member until Init runs
 * again.
 */
#include "services/remoteconfig/remote_config_manager.h"

namespace RemoteConfigUtility {

// The static is built on the first call, so a registration made while other files' globals
// initialise already finds a live vector.
std::vector<RemoteConfigManager::MemberType>& RemoteConfigManager::Registered() {
  static std::vector<MemberType> types;
  return types;
}

RemoteConfigManager& RemoteConfigManager::GetInstance() {
  if (!_instance) _instance.reset(new RemoteConfigManager());
  return *_instance;
}

void RemoteConfigManager::RegisterMemberType(MemberType type) { Registered().push_back(std::move(type)); }

void RemoteConfigManager::Init() {
  typeArray = Registered();
  _list.clear();
  for (const MemberType& type : typeArray) {
    if (!type.make) continue;
    if (auto member = type.make()) _list.push_back(std::move(member));
  }
}

const std::vector<RemoteConfigManager::MemberType>& RemoteConfigManager::GetTypes() { return typeArray; }

IRemoteConfigMember::StringMap RemoteConfigManager::SetDefaultData() {
  IRemoteConfigMember::StringMap merged;
  for (const auto& member : _list) {
    for (auto& [key, value] : member->GetDefaultData()) {
      bool present = false;
      for (const auto& entry : merged) present = present || entry.first == key;
      if (!present) merged.emplace_back(key, value);
    }
  }
  return merged;
}

}  // namespace RemoteConfigUtility
