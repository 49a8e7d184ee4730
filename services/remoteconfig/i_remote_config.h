#pragma once
// One remote-configuration applier: it contributes its keys and defaults before the fetch and, once
// the fetch has ended (fetched, failed or offline), reads its keys from the service and writes its
// target. Appliers are stateless; the pipeline makes one of each per game start.
#include <string>
#include <string_view>

#include "platform/services/param_value.h"

class IRemoteConfig {
 public:
  // Text keys to typed values, in insertion order: the defaults map handed to the service.
  using Dictionary = eng::ParamMap;

  virtual ~IRemoteConfig() = default;

  // The class name, for log lines.
  virtual const char* GetTypeName() const = 0;

  // Adds this applier's keys with their defaults.
  virtual void BeforeRemoteConfigFetch(Dictionary& dict) = 0;
  // Nothing uses this moment; every applier leaves it empty.
  virtual void AfterRemoteConfigFetchButNotActivated(Dictionary& dict) {}
  // Reads this applier's keys from the service and applies them. `dict` is an unused empty map.
  virtual void AfterRemoteConfigFetch(Dictionary& dict) = 0;

  // Adds `key` unless it is already there (then the first value stays and a warning is logged), so
  // that every key occurs once in the defaults.
  static void AddDefault(Dictionary& dict, std::string_view key, eng::ParamValue value);
};
