#pragma once
// Values shared by the remote-configuration service and its settings.
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

// Result of the service's dependency check.
enum class DependencyStatus { Available, Unavailable };
std::string_view DependencyStatusName(DependencyStatus status);

// How the local fetch behaves (from the settings file):
//   Success    reads the local values file
//   Offline    the fetch task faults and the last status is Failure
//   Failure    the fetch task completes but the last status is Failure (a non-success answer)
//   Pending    the fetch never completes; callers' deadlines take over
//   Malformed  the answer cannot be read: the task faults and the last status is Failure
enum class RemoteFetchMode { Success, Offline, Failure, Pending, Malformed };
std::string_view RemoteFetchModeName(RemoteFetchMode mode);

enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };
std::string_view LastFetchStatusName(LastFetchStatus status);

// Configuration handed to the service before fetching.
struct FetchSettings {
  uint64_t fetchTimeoutMs = 0;  // 0: the service's own default
  uint64_t minimumFetchIntervalMs = 0;
  bool developerMode = false;
};

// The service's default application handle. It lives as long as the service.
struct RemoteConfigApp {
  std::string name = "default";
  std::string projectId;
};

}  // namespace eng
