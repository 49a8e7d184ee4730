#pragma once
// Application state: version, build kind, the writable data folder and the read-only assets
// folder, pause and resume, quit, and internet reachability.
#include <filesystem>
#include <string>

#include "platform/event/event.h"

namespace eng {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
 public:
  // "0.1.0" (the project version) unless set.
  static const std::string& Version();
  static void SetVersion(std::string version);
  // True in builds without NDEBUG, unless set.
  static bool IsDebugBuild();
  static void SetDebugBuild(bool debug);

  // The writable data folder: the one set (by --data-dir), else $XDG_DATA_HOME/dwelvora, else
  // ~/.local/share/dwelvora. Made on first use (see DataFolder::Prepare); when it cannot be made, or
  // is not the player's own, the reason is logged and the path is empty: there is no fallback.
  static const std::filesystem::path& DataPath();
  static void SetDataPath(std::filesystem::path folder);
  // The folder DataPath would pick without a set one.
  static std::filesystem::path DefaultDataPath();
  // The read-only assets folder (see Assets::Root).
  static std::filesystem::path AssetsPath();

  // Pauses or resumes: raises OnApplicationPause on every component and then onPause, once per
  // change.
  static void SetPaused(bool paused);
  static bool IsPaused();
  // Asks the run loop to stop after the current frame; onQuitting is raised once, first.
  static void Quit();
  static bool IsQuitting();

  // Settable so that tests and the developer menu can play the offline paths. Default: reachable.
  static NetworkReachability InternetReachability();
  static void SetInternetReachability(NetworkReachability r);

  // For services that must act on pause (a store checkpoint) or before the process ends.
  static Event<bool>& onPause();
  static Event<>& onQuitting();

  // Back to the start-up state (tests).
  static void Reset();
};

}  // namespace eng
