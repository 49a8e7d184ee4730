#pragma once
// No window and no devices: every frame covers the same time step and the screen has a fixed
// size. Input comes only from what tests and tools push into the queue.
#include "platform/scene/backend.h"

namespace eng {

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(double frameDelta = 1.0 / 60.0, glm::ivec2 screenSize = {1080, 1920})
      : frameDelta_(frameDelta), screenSize_(screenSize) {}
  const char* GetName() const override { return "headless"; }
  double NextFrameDelta() override { return frameDelta_; }
  glm::ivec2 ScreenSize() const override { return screenSize_; }
  void Present(Engine&) override { ++presented_; }

  void SetFrameDelta(double seconds) { frameDelta_ = seconds; }
  void SetScreenSize(glm::ivec2 size) { screenSize_ = size; }
  long long PresentedFrames() const { return presented_; }

 private:
  double frameDelta_;
  glm::ivec2 screenSize_;
  long long presented_ = 0;
};

}  // namespace eng
