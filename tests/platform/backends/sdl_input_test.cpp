// SDL events into the engine's input queue, without a window: hand-made SDL events through the
// translator, read back from the queue's frame state.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/backends/sdl_input.h"
#include "platform/input/input.h"

namespace eng {
namespace {

// Builds SDL events by hand, passes them to the translator with Send, and closes each frame with
// Frame, which returns the state the game would read. Mouse events carry window pixels counted
// from the top and finger events carry fractions of the window, while results are in drawable
// pixels counted from the bottom. Frame returns a reference, so a test reads what it needs before
// asking for the next frame. Ctrl is SDL's global modifier state, which the fixture clears around
// each test.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  // Motion and button events use different members of the SDL union, so the position must go into
  // the one that matches the type.
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

SDL_Event Wheel(int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = y;
  return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  // Any id other than SDL_MOUSE_TOUCHID makes this a real touch device; events with that one are
  // dropped.
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The drawable is twice the window (a high-density screen).
    in.SetSizes({540, 960}, {1080, 1920});
    queue.SetScreenSize({1080, 1920});
    SDL_SetModState(KMOD_NONE);
  }
  // The modifier state outlives the fixture, and a Ctrl left set would turn the next test's plain
  // drag into a pinch.
  void TearDown() override { SDL_SetModState(KMOD_NONE); }
  void Send(const SDL_Event& e) { in.Translate(e, queue); }
  // EndFrame goes first, since the translator can still queue input of its own there, such as the
  // steps of a wheel pinch; ApplyFrame then turns the queue into this frame's state.
  const InputFrameState& Frame() {
    in.EndFrame(queue);
    queue.ApplyFrame();
    return queue.State();
  }

  SdlInputTranslator in;
  InputQueue queue;
};

TEST_F(SdlInputTest, LeftMouseIsFingerZeroWithYFromTheBottomInDrawablePixels) {
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
  const InputFrameState& s = Frame();
  ASSERT_EQ(s.touches.size(), 1u);
  EXPECT_EQ(s.touches[0].fingerId, 0);
  // Window (100, 200) doubles to drawable (200, 400), and y is then flipped: 1920 - 400 = 1520.
  EXPECT_EQ(s.touches[0].position, glm::vec2(200.0f, 1920.0f - 400.0f));
  EXPECT_TRUE(s.downThisFrame[0]);
  EXPECT_EQ(s.mousePosition, glm::vec2(200.0f, 1520.0f));

  Send(Mouse(SDL_MOUSEMOTION, 110, 200));
  EXPECT_EQ(Frame().touches[0].phase, TouchPhase::Moved);
  Send(Mouse(SDL_MOUSEBUTTONUP, 110, 200));
  const InputFrameState& up = Frame();
  EXPECT_EQ(up.touches[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(up.upThisFrame[0]);
  // An ended touch is still listed in the frame it ends and is gone in the next.
  EXPECT_TRUE(Frame().touches.empty());
}

TEST_F(SdlInputTest, OtherButtonsWheelAndMovesStayMouseInput) {
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_MIDDLE));
  Send(Wheel(2));
  const InputFrameState& s = Frame();
  EXPECT_TRUE(s.touches.empty());
  // Index 1 is the right button and 2 the middle one; neither makes a touch.
  EXPECT_TRUE(s.downThisFrame[1]);
  EXPECT_TRUE(s.downThisFrame[2]);
  EXPECT_FALSE(s.held[0]);
  EXPECT_EQ(s.scrollDelta, glm::vec2(0.0f, 2.0f));
  Send(Mouse(SDL_MOUSEMOTION, 50, 60));
  EXPECT_EQ(Frame().mousePosition, glm::vec2(100.0f, 1800.0f));
}

TEST_F(SdlInputTest, EventsSdlMadeUpFromOtherDevicesAreDropped) {
  SDL_Event fromTouch = Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  // SDL can repeat a touch as a mouse event and a mouse press as a touch, so taking both would
  // count one press twice.
  fromTouch.button.which = SDL_TOUCH_MOUSEID;
  EXPECT_FALSE(in.Translate(fromTouch, queue));
  SDL_Event fromMouse = Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
  fromMouse.tfinger.touchId = SDL_MOUSE_TOUCHID;
  EXPECT_FALSE(in.Translate(fromMouse, queue));
  const InputFrameState& s = Frame();
  EXPECT_TRUE(s.touches.empty());
  EXPECT_FALSE(s.held[0]);
}

TEST_F(SdlInputTest, RealFingersTakeTheLowestFreeIds) {
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0));            // the mouse holds finger 0
  Send(Finger(SDL_FINGERDOWN, 1001, 0.25f, 0.25f));  // -> 1
  Send(Finger(SDL_FINGERDOWN, 1002, 0.75f, 0.75f));  // -> 2
  const InputFrameState& s = Frame();
  ASSERT_EQ(s.touches.size(), 3u);
  EXPECT_EQ(s.touches[1].fingerId, 1);
  // A quarter of 1080 is 270, and a quarter down from the top of 1920 leaves 1440.
  EXPECT_EQ(s.touches[1].position, glm::vec2(270.0f, 1440.0f));
  EXPECT_EQ(s.touches[2].fingerId, 2);
  Send(Finger(SDL_FINGERUP, 1001, 0.25f, 0.25f));
  Frame();
  Send(Finger(SDL_FINGERDOWN, 1003, 0.5f, 0.5f));  // reuses 1
  const InputFrameState& again = Frame();
  // The mouse still holds 0 and finger 1002 holds 2, so 1 is the lowest free id. The new touch is
  // read from the back because the list follows arrival, not id.
  EXPECT_EQ(again.touches.back().fingerId, 1);
  EXPECT_EQ(again.touches.back().phase, TouchPhase::Began);
}

TEST_F(SdlInputTest, CtrlDragMirrorsASecondFingerAboutTheCentre) {
  SDL_SetModState(KMOD_LCTRL);
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 170, 480));  // drawable (340, 960): 200 left of the centre
  const InputFrameState& s = Frame();
  ASSERT_EQ(s.touches.size(), 2u);
  // The mirror keeps the centre halfway between the fingers: 2 * 540 - 340 = 740, at the same
  // height.
  EXPECT_EQ(s.touches[1].position, glm::vec2(740.0f, 960.0f));
  Send(Mouse(SDL_MOUSEMOTION, 70, 480));  // spreads: 400 left of the centre
  const InputFrameState& moved = Frame();
  EXPECT_EQ(moved.touches[0].position, glm::vec2(140.0f, 960.0f));
  EXPECT_EQ(moved.touches[1].position, glm::vec2(940.0f, 960.0f));
  EXPECT_EQ(moved.touches[1].phase, TouchPhase::Moved);
  SDL_SetModState(KMOD_NONE);  // letting go of Ctrl mid-drag keeps the pinch to the release
  Send(Mouse(SDL_MOUSEBUTTONUP, 70, 480));
  const InputFrameState& up = Frame();
  EXPECT_EQ(up.touches[0].phase, TouchPhase::Ended);
  EXPECT_EQ(up.touches[1].phase, TouchPhase::Ended);
}

TEST_F(SdlInputTest, CtrlWheelPinchesOverSeveralFramesThenLifts) {
  // The pointer is placed first because the wheel event carries no position for the pinch to
  // centre on.
  Send(Mouse(SDL_MOUSEMOTION, 270, 480));  // drawable centre (540, 960)
  Frame();
  SDL_SetModState(KMOD_LCTRL);
  Send(Wheel(1));
  const InputFrameState& begin = Frame();
  ASSERT_EQ(begin.touches.size(), 2u);
  EXPECT_EQ(begin.scrollDelta, glm::vec2(0.0f)) << "a pinching wheel does not also scroll";
  // The gap is kept as a number now, as later frames may overwrite the state behind the reference.
  const float start = begin.touches[1].position.x - begin.touches[0].position.x;
  Send(Wheel(1));
  const InputFrameState& spread = Frame();
  EXPECT_EQ(spread.touches[0].phase, TouchPhase::Moved);
  EXPECT_GT(spread.touches[1].position.x - spread.touches[0].position.x, start);
  // The notches now add up to 1 + 1 - 3 = -1, below the single notch that set the starting gap, so
  // the fingers end closer than they began.
  Send(Wheel(-3));
  const InputFrameState& closed = Frame();
  EXPECT_LT(closed.touches[1].position.x - closed.touches[0].position.x, start);
  SDL_SetModState(KMOD_NONE);
  // No more wheel events are sent, so the frames alone must bring the lift; the limit of 20 keeps
  // the loop from running forever.
  int frames = 0;
  while (!Frame().touches.empty() && frames < 20) ++frames;
  EXPECT_LT(frames, 20) << "the fingers lift once the wheel rests";
}

TEST_F(SdlInputTest, KeysMapAndRepeatsAreIgnored) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;
  Send(e);
  // SDL marks the key-downs it sends while a key is held as repeats; only the first may count as a
  // press.
  e.key.repeat = 1;
  Send(e);
  const InputFrameState& s = Frame();
  ASSERT_EQ(s.keysDown.size(), 1u);
  EXPECT_EQ(s.keysDown[0], KeyCode::Escape);
  EXPECT_EQ(SdlInputTranslator::MapKey(SDLK_a), KeyCode::None);
}

TEST_F(SdlInputTest, CancelAllEndsEveryGestureInProgress) {
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
  Send(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
  // This frame makes the gestures active, so the cancel acts on running touches and not on presses
  // still in the queue.
  Frame();
  in.CancelAll(queue);
  const InputFrameState& s = Frame();
  for (const Touch& t : s.touches) EXPECT_EQ(t.phase, TouchPhase::Canceled);
  EXPECT_FALSE(s.held[0]);
  EXPECT_FALSE(s.held[1]);
  // The translator's own record of the mouse touch must be cleared as well as the queue's state.
  EXPECT_FALSE(in.MouseTouchActive());
}

}  // namespace
}  // namespace eng
