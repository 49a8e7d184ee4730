#pragma once
// The remote-configuration service: dependency check, default application, fetch settings,
// defaults, fetch, last fetch status, activation, keys and typed values. Asynchronous operations
// return tasks that the main thread polls once per frame; the dependency check completes on a
// worker thread, everything else from Update on the main thread.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/param_value.h"
#include "platform/services/remote_config_types.h"
#include "platform/services/task.h"

namespace eng {

class IRemoteConfigService {
 public:
  virtual ~IRemoteConfigService() = default;

  virtual Task<DependencyStatus> CheckDependencies() = 0;
  // The default application; it lives as long as the service and never moves.
  virtual const RemoteConfigApp& DefaultApp() const = 0;

  virtual Task<bool> SetFetchSettings(const FetchSettings& settings) = 0;
  virtual FetchSettings GetFetchSettings() const = 0;
  // Defaults in the map's order; values are kept as their text ("125", "false", record JSON).
  virtual Task<bool> SetDefaults(const ParamMap& defaults) = 0;
  virtual Task<bool> Fetch() = 0;
  virtual LastFetchStatus GetLastFetchStatus() const = 0;
  // Completes with whether fetched values were activated (false when they equal the active ones).
  virtual Task<bool> Activate() = 0;

  // Defaults first in their order, then activated keys that have no default.
  virtual std::vector<std::string> Keys() const = 0;
  // Activated value, else default, else "".
  virtual std::string GetString(const std::string& key) const = 0;
  // As integer or boolean; empty when the text is not one (so the caller keeps its value).
  virtual std::optional<int64_t> GetLong(const std::string& key) const = 0;
  virtual std::optional<bool> GetBool(const std::string& key) const = 0;

  virtual void Update(float dt) = 0;
};

}  // namespace eng
