/*
 * Maps the remote-configuration enumerations to fixed names. RemoteFetchModeName is also the
 * vocabulary for reading settings: service_settings.cpp compares the "fetch" text with these
 * names, so changing a spelling here changes which settings files are accepted.
 */
#include "platform/services/remote_config_types.h"

namespace eng {

std::string_view DependencyStatusName(DependencyStatus status) {
  return status == DependencyStatus::Available ? "Available" : "Unavailable";
}

std::string_view RemoteFetchModeName(RemoteFetchMode mode) {
  switch (mode) {
    case RemoteFetchMode::Success:
      return "success";
    case RemoteFetchMode::Offline:
      return "offline";
    case RemoteFetchMode::Failure:
      return "failure";
    case RemoteFetchMode::Pending:
      return "pending";
    case RemoteFetchMode::Malformed:
      return "malformed";
  }
  // Only a value outside the enumeration gets here.
  return "success";
}

std::string_view LastFetchStatusName(LastFetchStatus status) {
  switch (status) {
    case LastFetchStatus::NoFetchYet:
      return "NoFetchYet";
    case LastFetchStatus::Success:
      return "Success";
    case LastFetchStatus::Failure:
      return "Failure";
    case LastFetchStatus::Pending:
      return "Pending";
  }
  return "NoFetchYet";
}

}  // namespace eng
