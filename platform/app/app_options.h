#pragma once
// The executable's command line.
//   --headless         no window, no audio device; frames at a fixed step
//   --frames N         stop after N frames
//   --seconds S        stop after S simulated seconds (at the fixed step)
//   --data-dir DIR     the writable data folder
//   --assets-dir DIR   the read-only assets folder (else found: see Assets::Root)
//   --screenshot FILE  after the last frame, write the picture (needs a windowed back end)
//   --gizmos           draw the developer lines (bounding boxes, camera volumes) over the picture
//   --developer        developer mode: the developer menu and the inspector panel are offered
// A bad value or an unknown option is logged and ignored; the run goes on with the default.
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct AppOptions {
  bool headless = false;
  std::optional<long long> frames;
  std::optional<double> seconds;
  std::string dataDir;
  std::string assetsDir;
  std::string screenshot;
  bool gizmos = false;
  bool developer = false;
  bool help = false;
  std::vector<std::string> problems;  // what was ignored, one line each
};

AppOptions ParseAppOptions(const std::vector<std::string>& args);
AppOptions ParseAppOptions(int argc, char** argv);
const char* AppUsage();

}  // namespace eng
