#pragma once
// A desktop back end on the offscreen video driver and the dummy audio driver, driving a real
// engine at a fixed frame step. Tests skip (rather than fail) where this machine cannot make an
// OpenGL 3.3 context without a display.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/backends/desktop_backend.h"
#include "platform/backends/image_rgba.h"
#include "platform/scene/engine.h"

namespace eng::test {

inline void UseOffscreenDrivers() {
  // A developer who sets another driver (to watch the test run) keeps it.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // The video system and its GL library stay up for the whole test program: the GL driver is
  // loaded once rather than with every back end, since the leak checker cannot follow the
  // driver's own allocations across an unload.
  static const bool kept = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
  (void)kept;
}

class DesktopFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    UseOffscreenDrivers();
    DesktopOptions o = options;
    o.hidden = true;
    o.vsync = false;
    o.fixedFrameDelta = 1.0 / 60.0;
    std::string why;
    auto created = DesktopBackend::Create(o, &why);
    if (!created)
      GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver here (" << why
                   << "); the desktop rendering tests need Mesa's llvmpipe or a GPU";
    backend = created.get();
    engine = std::make_unique<Engine>(std::move(created));
  }
  void TearDown() override { engine.reset(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Step();
  }
  ImageRgba Capture() { return backend->CaptureFrame(*engine); }

  DesktopOptions options;
  DesktopBackend* backend = nullptr;
  std::unique_ptr<Engine> engine;
};

// Each channel within `tolerance` (0..255).
inline ::testing::AssertionResult ColorNear(ColorRgba8 got, ColorRgba8 want, int tolerance = 12) {
  auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
  if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
    return ::testing::AssertionFailure()
           << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << "), want (" << int(want.r)
           << ", " << int(want.g) << ", " << int(want.b) << ") within " << tolerance;
  return ::testing::AssertionSuccess();
}

}  // namespace eng::test
