#pragma once
// The game as the executable starts it (services, saved game in a data folder of its own, the
// loading scene, then the house), on the desktop back end offscreen at a fixed frame step, for
// programs that look at what it draws: the gallery and the text checks over the real screens.
//
//   auto session = GameSession::Start({{540, 960}, "/tmp/gallery-data"}, &why);
//   session->ReachHouse();   session->Seconds(1.0);   session->Capture();
//
// Frames run without drawing (drawing is the slow part offscreen); Capture draws the current one.
#include <glm/vec2.hpp>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/backends/image_rgba.h"

namespace eng {
class DesktopBackend;
class Engine;
}  // namespace eng

class GameSession {
 public:
  struct Options {
    glm::ivec2 window{540, 960};
    // Made when missing; the saved game starts empty only when the folder does.
    std::filesystem::path dataDir;
  };

  // Null (with the reason) where no OpenGL context can be made offscreen.
  static std::unique_ptr<GameSession> Start(const Options& options, std::string* why = nullptr);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  eng::Engine& Engine() { return *engine_; }
  eng::DesktopBackend& Backend() { return *backend_; }

  // Runs frames for `seconds` of game time.
  void Seconds(double seconds);
  // Runs frames until the house is built and its opening fade is over; false after 120 s of game time.
  bool ReachHouse();
  // Loads the house scene afresh (over the saved game as it stands) and waits for it.
  bool ReloadHouse();
  eng::ImageRgba Capture();

 private:
  GameSession() = default;
  std::unique_ptr<eng::Engine> engine_;
  eng::DesktopBackend* backend_ = nullptr;
};
