// The window's life as the game sees it: minimising and focus pause and resume the application,
// closing asks the engine to quit, and a resize changes the screen the game reads.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"
#include "tests/platform/backends/desktop_fixture.h"

namespace eng {
namespace {

class PauseRecorder final : public Component {
  DW_COMPONENT(PauseRecorder)

 public:
  std::vector<bool>* seen = nullptr;
  void OnApplicationPause(bool paused) override { seen->push_back(paused); }
};

void PushWindowEvent(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  e.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

using DesktopWindowTest = test::DesktopFixture;

TEST_F(DesktopWindowTest, MinimiseAndFocusPauseAndResume) {
  std::vector<bool> seen;
  GameObject::Create("Listener")->AddComponent<PauseRecorder>()->seen = &seen;
  Frames(1);
  const struct {
    Uint8 event;
    bool pausedAfter;
  } steps[] = {
      {SDL_WINDOWEVENT_FOCUS_LOST, true},
      {SDL_WINDOWEVENT_FOCUS_GAINED, false},
      {SDL_WINDOWEVENT_MINIMIZED, true},
      {SDL_WINDOWEVENT_FOCUS_GAINED, true},  // still minimised: stays paused
      {SDL_WINDOWEVENT_RESTORED, false},
  };
  for (const auto& s : steps) {
    PushWindowEvent(s.event);
    Frames(1);
    EXPECT_EQ(engine->IsPaused(), s.pausedAfter) << "after window event " << int(s.event);
    // In the background the game gets no frames: no time passes for it.
    const double before = Time::State().unscaledTime;
    Frames(3);
    EXPECT_EQ(Time::State().unscaledTime > before, !s.pausedAfter) << "after window event " << int(s.event);
  }
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false})) << "one call per change";
}

TEST_F(DesktopWindowTest, EventsOfAnotherWindowAreNotThisWindows) {
  Frames(1);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  e.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow()) + 1000;  // a window closed before
  SDL_PushEvent(&e);
  Frames(1);
  EXPECT_FALSE(engine->IsPaused());
}

TEST_F(DesktopWindowTest, ClosingTheWindowAsksToQuit) {
  Frames(1);
  EXPECT_FALSE(engine->QuitRequested());
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  Frames(1);
  EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(DesktopWindowTest, ResizeChangesTheScreenTheGameReads) {
  Frames(1);
  EXPECT_EQ(Screen::Size(), glm::ivec2(540, 960));
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  ASSERT_NE(window, nullptr);
  SDL_SetWindowSize(window, 600, 1000);
  Frames(2);
  EXPECT_EQ(backend->ScreenSize(), glm::ivec2(600, 1000));
  EXPECT_EQ(Screen::Size(), glm::ivec2(600, 1000));
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// A windowed run in real time, with vsync asked for as the game asks: whether the driver waits for
// the display or only says it does (the offscreen driver), the loop draws at most the display's rate.
TEST(DesktopFrameRate, ARealTimeWindowDrawsNoFasterThanTheDisplay) {
  test::UseOffscreenDrivers();
  DesktopOptions o;
  o.hidden = true;
  std::string why;
  auto created = DesktopBackend::Create(o, &why);
  if (!created) GTEST_SKIP() << "no OpenGL 3.3 context on the offscreen video driver here (" << why << ")";
  DesktopBackend* backend = created.get();
  Engine engine(std::move(created));
  for (int i = 0; i < 20; ++i) engine.Step();  // the back end finds out whether vsync holds frames

  int rate = 60;
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) rate = mode.refresh_rate;
  const long long before = backend->Stats().framesPresented;
  const Uint64 start = SDL_GetPerformanceCounter();
  const double seconds = 1.0;
  while (static_cast<double>(SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency() < seconds)
    engine.Step();
  const long long frames = backend->Stats().framesPresented - before;
  EXPECT_LE(frames, static_cast<long long>(rate * seconds * 1.05) + 2) << "display rate " << rate;
}

}  // namespace
}  // namespace eng
