/*
 * Runs an engine without a window on a fake clock and turns scripted touches into events on the
 * real input queue. The touch calls just queue; nothing reaches the game until a frame is stepped,
 * which the compound gestures do themselves. The last point of a finger is remembered, so that a
 * release or drag can start from it.
 */
#include "tests/support/engine_harness.h"

#include "platform/input/input.h"
#include "platform/time/random.h"
#include "platform/time/time.h"

namespace eng::test {

EngineHarness::EngineHarness(HarnessOptions options) : options_(options) {
  clock_ = std::make_shared<FakeClock>(options.clockStart);
  // Installed before the engine is built, so that start-up code already reads the fake time.
  clockScope_ = std::make_unique<ScopedClock>(clock_);
  Random::InitState(options.randomSeed);
  auto backend = std::make_unique<HeadlessBackend>(options.frameDelta, options.screenSize);
  backend_ = backend.get();
  engine_ = std::make_unique<Engine>(std::move(backend), options.engine);
  if (options.clockFollowsFrames) {
    // Uses the unscaled delta, so the wall clock keeps moving while the game's time scale is
    // slowed or zero.
    clockHook_ = engine_->AddPhaseHook(
        FramePhase::Input, [this] { clock_->AdvanceSeconds(Time::State().unscaledDeltaTime); }, -1000);
  }
}

EngineHarness::~EngineHarness() {
  // The engine goes first, so its teardown still runs under the fake clock.
  engine_.reset();
  clockScope_.reset();
}

InputQueue& EngineHarness::Queue() { return Input::Queue(); }

void EngineHarness::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step();
}

void EngineHarness::RunSeconds(double seconds) { engine_->RunSeconds(seconds); }

void EngineHarness::Press(glm::vec2 p, int finger) {
  // Ids share ten slots: finger 12 overwrites the remembered point of finger 2.
  fingers_[finger % 10] = p;
  Queue().TouchDown(finger, p);
}

void EngineHarness::MoveTo(glm::vec2 p, int finger) {
  fingers_[finger % 10] = p;
  Queue().TouchMove(finger, p);
}

void EngineHarness::Release(int finger) { Queue().TouchUp(finger, fingers_[finger % 10]); }

void EngineHarness::Cancel(int finger) { Queue().TouchCancel(finger); }

void EngineHarness::DragTo(glm::vec2 p, int frames, int finger) {
  // Guards the division below against zero.
  frames = frames < 1 ? 1 : frames;
  const glm::vec2 from = fingers_[finger % 10];
  for (int i = 1; i <= frames; ++i) {
    // Going from x 0 to 300 in 3 frames gives 100, 200 and 300; the last step lands on the target.
    MoveTo(from + (p - from) * (static_cast<float>(i) / static_cast<float>(frames)), finger);
    RunFrames(1);
  }
}

void EngineHarness::Tap(glm::vec2 p) {
  Press(p);
  RunFrames(1);
  Release();
  RunFrames(1);
}

void EngineHarness::Swipe(glm::vec2 from, glm::vec2 to, int frames) {
  Press(from);
  RunFrames(1);
  DragTo(to, frames);
  Release();
  RunFrames(1);
}

void EngineHarness::MousePress(glm::vec2 p, int button) { Queue().MouseButton(button, true, p); }
void EngineHarness::MouseRelease(glm::vec2 p, int button) { Queue().MouseButton(button, false, p); }

glm::vec2 EngineHarness::ScreenPoint(float fx, float fy) const {
  return {fx * static_cast<float>(options_.screenSize.x), fy * static_cast<float>(options_.screenSize.y)};
}

}  // namespace eng::test
