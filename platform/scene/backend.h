#pragma once
// What the engine needs from a platform: the next frame's time step, input events, the screen,
// and a place to draw the finished frame. The headless back end (headless_backend.h) serves
// tests and --headless runs; a windowed back end lives under platform/backends/.
#include <glm/vec2.hpp>

namespace eng {

class Engine;
class InputQueue;

class Backend {
 public:
  virtual ~Backend() = default;
  virtual const char* GetName() const = 0;
  // Called once when the engine takes the back end.
  virtual void Attach(Engine& engine) {}
  // Pushes the events gathered since the last call; called at the start of every frame.
  virtual void PollEvents(InputQueue& queue) {}
  // Unscaled seconds that the coming frame covers.
  virtual double NextFrameDelta() = 0;
  virtual glm::ivec2 ScreenSize() const = 0;
  // Draws the frame; called after the destruction flush.
  virtual void Present(Engine& engine) {}
  // True once the platform asks to close (window closed).
  virtual bool CloseRequested() const { return false; }
  // True while the platform has the game in the background (a minimised or unfocused window):
  // the engine then runs no frames and only polls, as a phone gives none to an application in the
  // background.
  virtual bool Suspended() const { return false; }
};

}  // namespace eng
