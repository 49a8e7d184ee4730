/*
 * Drives scripted touches, mouse buttons and wheel through the engine harness and checks what
 * Input reports frame by frame. Events are queued first and show up in Input once RunFrames has
 * processed them, so every check depends on how many frames were run before it. The drag test
 * samples from a hook inside the frame, while the others read the state left after it.
 */
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/log/log.h"
#include "tests/support/engine_harness.h"

namespace eng::test {
namespace {

// What one frame saw of the first touch and of mouse button 0, which follows it.
struct PointerFrame {
  int touches;
  TouchPhase phase;
  bool down, held, up;
  glm::vec2 position;
};

PointerFrame Read() {
  PointerFrame f{Input::TouchCount(),      TouchPhase::Canceled,       Input::GetMouseButtonDown(0),
                 Input::GetMouseButton(0), Input::GetMouseButtonUp(0), glm::vec2(Input::MousePosition())};
  // A touch is read only if there is one; with none, phase stays at the Canceled filler set above.
  if (f.touches > 0) f.phase = Input::GetTouch(0).phase;
  return f;
}

TEST(InputTest, PressDragReleaseGivesPhasesAndPrimaryPointerFlags) {
  EngineHarness h;
  EXPECT_EQ(Screen::Width(), 1080);
  EXPECT_EQ(Screen::Height(), 1920);
  std::vector<PointerFrame> frames;
  // Sampling in the Update phase records what game code would see, one entry per frame.
  h.GetEngine().AddPhaseHook(FramePhase::Update, [&frames] { frames.push_back(Read()); });

  h.Press({100, 200});
  h.RunFrames(1);
  h.RunFrames(1);  // held still
  // Two frames for 200 units, so y reads 300 and then 400.
  h.DragTo({100, 400}, 2);
  h.Release();
  h.RunFrames(2);

  struct Want {
    int touches;
    TouchPhase phase;
    bool down, held, up;
    float y;
  } want[] = {
      {1, TouchPhase::Began, true, true, false, 200},  {1, TouchPhase::Stationary, false, true, false, 200},
      {1, TouchPhase::Moved, false, true, false, 300}, {1, TouchPhase::Moved, false, true, false, 400},
      {1, TouchPhase::Ended, false, false, true, 400}, {0, TouchPhase::Canceled, false, false, false, 400}};
  ASSERT_EQ(frames.size(), std::size(want));
  for (size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(frames[i].touches, want[i].touches);
    // Without a touch the phase is just Read's filler, so it is not compared.
    if (want[i].touches) {
      EXPECT_EQ(frames[i].phase, want[i].phase);
    }
    EXPECT_EQ(frames[i].down, want[i].down);
    EXPECT_EQ(frames[i].held, want[i].held);
    EXPECT_EQ(frames[i].up, want[i].up);
    EXPECT_EQ(frames[i].position, glm::vec2(100, want[i].y));  // pixels, y from the bottom
  }
}

// Press and release both arrive before the frame. Neither edge may be lost, although the button is
// no longer held when it is read.
TEST(InputTest, ATapWithinOneFrameStillReadsDownAndUp) {
  EngineHarness h;
  h.Press({10, 10});
  h.Release();
  h.RunFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST(InputTest, MultiTouchMouseAndWheel) {
  EngineHarness h;
  h.Press({100, 100}, 0);
  h.Press({500, 500}, 1);
  h.RunFrames(1);
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  h.MoveTo({520, 480}, 1);
  h.RunFrames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
  // Movement since the previous frame: (520, 480) minus (500, 500).
  EXPECT_EQ(Input::GetTouch(1).deltaPosition, glm::vec2(20, -20));
  EXPECT_EQ(glm::vec2(Input::MousePosition()), glm::vec2(100, 100));  // the first finger leads
  h.Cancel(0);
  h.Release(1);
  h.RunFrames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  // A cancelled finger still raises the up flag, so code waiting for a release does not hang.
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  h.RunFrames(1);
  EXPECT_EQ(Input::TouchCount(), 0);

  h.MousePress({300, 300}, 1);
  h.Queue().MouseWheel({0, 2});
  h.RunFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::MouseScrollDelta(), glm::vec2(0, 2));
  // The button stays held without new events, while the wheel delta lasts a single frame.
  h.RunFrames(1);
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_EQ(Input::MouseScrollDelta(), glm::vec2(0, 0));

  LogCapture cap;
  // A bad index gives a touch with finger id 0 and a log message instead of a crash.
  EXPECT_EQ(Input::GetTouch(3).fingerId, 0);
  EXPECT_TRUE(cap.Contains("out of range"));
}

}  // namespace
}  // namespace eng::test
