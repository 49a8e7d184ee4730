/*
 * Tests when routines resume, what stops them and what happens to their local variables. One
 * component supplies the routines and logs their progress, while a counter raised by a destructor
 * shows when a routine's frame is really destroyed. The waits run as a parameter table with the
 * expected frame for each; the fixture tests cover stopping, deactivation, destruction and
 * exceptions.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/log/log.h"
#include "platform/routine/routine.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"
#include "tests/support/engine_harness.h"

namespace eng::test {
namespace {

// Counts destructor runs of a routine's locals.
struct Sentinel {
  // Borrowed, so the counter must outlive the routine that holds this object.
  int* count;
  explicit Sentinel(int* c) : count(c) {}
  ~Sentinel() { ++*count; }
};

// Selects the wait that Runner::Wait performs, so one routine can serve the whole parameter table.
enum class W {
  NextFrame,
  Frames3,
  Seconds025,
  SecondsZero,
  Realtime025,
  EndOfFrame,
  UntilFrame4,
  Nested,
  Handle
};

class Runner : public Component {
  DW_COMPONENT(Runner)

 public:
  std::vector<std::string> log;
  // Stays at -1 if the wait never ends, which matches no expected frame.
  long long resumedAt = -1;
  int destroyedLocals = 0;
  int* localsSink = &destroyedLocals;  // point elsewhere to count past the owner's end
  RoutineHandle other;

  // Runs up to its wait inside StartCoroutine and notes the frame in which it continues. It holds
  // no Sentinel, so it adds nothing to the destruction count.
  Routine Wait(W kind) {
    log.push_back("first");
    switch (kind) {
      case W::NextFrame:
        co_await NextFrame();
        break;
      case W::Frames3:
        co_await WaitFrames(3);
        break;
      case W::Seconds025:
        co_await WaitForSeconds(0.25f);
        break;
      case W::SecondsZero:
        co_await WaitForSeconds(0.0f);
        break;
      case W::Realtime025:
        co_await WaitForSecondsRealtime(0.25f);
        break;
      case W::EndOfFrame:
        co_await WaitForEndOfFrame();
        break;
      case W::UntilFrame4:
        co_await WaitUntil([] { return Time::FrameCount() >= 4; });
        break;
      case W::Nested:
        // The child runs as part of this routine, which continues in the same frame in which the
        // child ends.
        co_await Child(2);
        break;
      case W::Handle:
        // The handle must be set before this routine starts; the test stores it first.
        co_await other;
        break;
    }
    resumedAt = Time::FrameCount();
  }

  Routine Child(int frames) {
    Sentinel s(localsSink);
    log.push_back("child.first");
    co_await WaitFrames(frames);
    log.push_back("child.done");
  }

  // Never ends by itself, so its Sentinel is destroyed only when something stops the routine.
  Routine Forever() {
    Sentinel s(localsSink);
    for (;;) {
      co_await NextFrame();
      log.push_back("tick");
    }
  }

  Routine HideSelfThenWait() {
    Sentinel s(localsSink);
    GetGameObject()->SetActive(false);
    log.push_back("after hide");  // the segment in progress finishes
    co_await NextFrame();
    log.push_back("never");
  }

  Routine Throws() {
    // Waiting first moves the exception out of StartCoroutine and into a later frame.
    co_await NextFrame();
    throw std::runtime_error("routine broke");
  }
};

struct WaitCase {
  W kind;
  float timeScale;
  long long frame;  // frame of the resume (frames are 0.1 s apart)
};

class RoutineWaits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaits, ResumeOnTheFirstFrameThatMeetsTheWait) {
  HarnessOptions opt;
  // With steps of 0.1 s a wait of 0.25 s ends in frame 3. At half speed each frame adds 0.05 s, so
  // it takes five, while the realtime wait ignores the scale and still ends in frame 3.
  opt.frameDelta = 0.1;
  EngineHarness h(opt);
  Time::SetTimeScale(GetParam().timeScale);
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  if (GetParam().kind == W::Handle) r->other = r->StartCoroutine(r->Child(3));
  RoutineHandle handle = r->StartCoroutine(r->Wait(GetParam().kind));
  EXPECT_EQ(r->log.front(), GetParam().kind == W::Handle ? "child.first" : "first");  // synchronous
  EXPECT_TRUE(handle.IsRunning());
  // Eight frames go well past the latest expected resume, frame 5.
  h.RunFrames(8);
  EXPECT_EQ(r->resumedAt, GetParam().frame);
  EXPECT_FALSE(handle.IsRunning());
}

// A wait of zero seconds still costs one frame. The routines start before any frame has run, so
// the first end of frame belongs to frame 1.
INSTANTIATE_TEST_SUITE_P(All, RoutineWaits,
                         ::testing::Values(WaitCase{W::NextFrame, 1, 1}, WaitCase{W::Frames3, 1, 3},
                                           WaitCase{W::Seconds025, 1, 3}, WaitCase{W::Seconds025, 0.5f, 5},
                                           WaitCase{W::SecondsZero, 1, 1}, WaitCase{W::Realtime025, 0.5f, 3},
                                           WaitCase{W::EndOfFrame, 1, 1}, WaitCase{W::UntilFrame4, 1, 4},
                                           WaitCase{W::Nested, 1, 2}, WaitCase{W::Handle, 1, 3}));

class RoutineTest : public ::testing::Test {
 protected:
  EngineHarness h;
};

TEST_F(RoutineTest, StoppingByHandleNameOrAllDestroysTheFrames) {
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  RoutineHandle a = r->StartCoroutine(r->Forever());
  r->StartCoroutine("named", r->Forever());
  r->StartCoroutine(r->Forever());
  h.RunFrames(2);
  // Three routines tick once in each of two frames.
  EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "tick"), 6);

  r->StopCoroutine(a);
  // The count rises with no frame run in between, so stopping destroys the locals at once.
  EXPECT_EQ(r->destroyedLocals, 1);
  EXPECT_FALSE(a.IsRunning());
  r->StopCoroutine("named");
  EXPECT_EQ(r->destroyedLocals, 2);
  r->StopAllCoroutines();
  EXPECT_EQ(r->destroyedLocals, 3);
  h.RunFrames(1);
  EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "tick"), 6);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesButDisablingTheComponentDoesNot) {
  GameObject* go = GameObject::Create("r");
  auto* r = go->AddComponent<Runner>();
  r->StartCoroutine(r->Forever());
  r->SetEnabled(false);
  h.RunFrames(1);
  EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "tick"), 1);
  go->SetActive(false);
  EXPECT_EQ(r->destroyedLocals, 1);
  go->SetActive(true);
  h.RunFrames(2);
  // Reactivating the object does not bring the stopped routine back, so the count stays at the one
  // tick made while the component was disabled.
  EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "tick"), 1);

  LogCapture cap;
  go->SetActive(false);
  EXPECT_FALSE(r->StartCoroutine(r->Forever()));
  EXPECT_TRUE(cap.Contains("inactive"));
  EXPECT_EQ(r->destroyedLocals, 1);  // a refused routine never started: no locals were made
}

TEST_F(RoutineTest, ARoutineThatHidesItsObjectEndsAtItsNextWait) {
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  r->StartCoroutine(r->HideSelfThenWait());
  EXPECT_EQ(r->log, (std::vector<std::string>{"after hide"}));
  // The locals are gone as soon as the routine reaches its wait, still inside StartCoroutine.
  EXPECT_EQ(r->destroyedLocals, 1);
  h.RunFrames(2);
  EXPECT_EQ(r->log.size(), 1u);
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutinesAtTheFlush) {
  GameObject* go = GameObject::Create("r");
  auto* r = go->AddComponent<Runner>();
  int locals = 0;
  // The component is destroyed with its object, so the count is kept in the test. It must be
  // redirected before the routines start, because each Sentinel takes the pointer when it is made.
  r->localsSink = &locals;
  RoutineHandle nested = r->StartCoroutine(r->Wait(W::Nested));
  RoutineHandle forever = r->StartCoroutine(r->Forever());
  Destroy(go);
  EXPECT_TRUE(forever.IsRunning());  // until the end of the frame
  EXPECT_EQ(locals, 0);
  h.RunFrames(1);
  EXPECT_EQ(locals, 2);  // the nested child's and the endless routine's
  EXPECT_FALSE(forever.IsRunning());
  EXPECT_FALSE(nested.IsRunning());
  // The outer routine holds no Sentinel, so this count is what shows that it went as well.
  EXPECT_EQ(h.GetEngine().Routines().Count(), 0);
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
  LogCapture cap;
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  RoutineHandle bad = r->StartCoroutine("bad", r->Throws());
  r->StartCoroutine(r->Forever());
  h.RunFrames(3);
  EXPECT_FALSE(bad.IsRunning());
  EXPECT_TRUE(cap.Contains(LogLevel::Exception, "routine broke"));
  EXPECT_TRUE(cap.Contains("Routine bad of Runner"));
  // The other routine ticks in all three frames, including the one in which its neighbour throws.
  EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "tick"), 3);
}

}  // namespace
}  // namespace eng::test
