#pragma once
// A headless engine for tests: fixed frame step, fixed screen (1080 x 1920 by default), a fake
// wall clock installed for its lifetime (it moves with the frames unless told otherwise), the
// global random seeded, and pointer input scripted through the real input queue.
//
//   eng::test::EngineHarness h;
//   auto* go = eng::GameObject::Create("thing");
//   h.Press({540, 960});  h.RunFrames(1);
//   h.DragTo({540, 1200}, 5);   // five frames of moves
//   h.Release();  h.RunFrames(1);
#include <glm/vec2.hpp>
#include <memory>

#include "platform/scene/engine.h"
#include "platform/scene/headless_backend.h"
#include "platform/time/clock.h"

namespace eng::test {

struct HarnessOptions {
  double frameDelta = 1.0 / 60.0;
  glm::ivec2 screenSize{1080, 1920};
  EngineConfig engine{};
  DateTime clockStart = DateTime(2024, 1, 1, 12, 0, 0);
  bool clockFollowsFrames = true;
  std::uint32_t randomSeed = 12345;
};

class EngineHarness {
 public:
  explicit EngineHarness(HarnessOptions options = {});
  ~EngineHarness();
  EngineHarness(const EngineHarness&) = delete;
  EngineHarness& operator=(const EngineHarness&) = delete;

  Engine& GetEngine() { return *engine_; }
  HeadlessBackend& Backend() { return *backend_; }
  FakeClock& Clock() { return *clock_; }
  InputQueue& Queue();

  // ------------------------------------------------------------ time
  void RunFrames(int frames);
  // Frames at the fixed step until `seconds` of unscaled time have passed.
  void RunSeconds(double seconds);
  // Runs frames until the predicate holds (checked after each); false after maxFrames.
  template <class P>
  bool RunUntil(P predicate, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (predicate()) return true;
      RunFrames(1);
    }
    return predicate();
  }
  // Moves the wall clock only (the player was away).
  void AdvanceClock(double seconds) { clock_->AdvanceSeconds(seconds); }

  // ------------------------------------------------------------ pointer (finger 0 = primary)
  // Each call queues events; they apply at the start of the next frame.
  void Press(glm::vec2 screenPoint, int finger = 0);
  void MoveTo(glm::vec2 screenPoint, int finger = 0);
  // Releases where the finger last was.
  void Release(int finger = 0);
  void Cancel(int finger = 0);
  // Moves in `frames` equal steps, one frame each (the frames are run).
  void DragTo(glm::vec2 screenPoint, int frames, int finger = 0);
  // Press, one frame, release, one frame.
  void Tap(glm::vec2 screenPoint);
  // Press, drag over `frames` frames, release, one frame.
  void Swipe(glm::vec2 from, glm::vec2 to, int frames);
  // Mouse (no touch): button events at a point.
  void MousePress(glm::vec2 screenPoint, int button = 0);
  void MouseRelease(glm::vec2 screenPoint, int button = 0);
  // A point given as fractions of the screen (0..1 from the bottom-left).
  glm::vec2 ScreenPoint(float fx, float fy) const;

 private:
  HarnessOptions options_;
  HeadlessBackend* backend_ = nullptr;
  std::shared_ptr<FakeClock> clock_;
  std::unique_ptr<ScopedClock> clockScope_;
  std::unique_ptr<Engine> engine_;
  glm::vec2 fingers_[10] = {};
  int clockHook_ = 0;
};

}  // namespace eng::test
