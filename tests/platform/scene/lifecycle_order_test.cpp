// Pins the frame order written in docs/LIFECYCLE.md.
#include <gtest/gtest.h>

#include "platform/scene/destroy.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "tests/platform/scene/recorder.h"
#include "tests/support/engine_harness.h"

namespace eng::test {
namespace {

// Adds to the recorded callbacks a routine, a named call, a scene load in frame 2 and its own
// destruction in frame 3, so three frames show where each of these lands.
class Phases : public Recorder {
  DW_COMPONENT(Phases)

 public:
  using Recorder::Recorder;
  // The base call comes first so that "A.Start" is logged before the routine, which runs to its
  // first wait inside StartCoroutine.
  void Start() override {
    Recorder::Start();
    StartCoroutine(Loop());
  }
  void Update() override {
    Recorder::Update();
    // Even with no delay the call does not run here. It is queued and lands after the Routines
    // hook of the same frame.
    Invoke("call", 0.0f, [] { Journal().push_back("namedCall"); });
    if (Time::FrameCount() == 2) Engine::Current()->Scenes().LoadScene(1, LoadSceneMode::Additive);
  }
  void LateUpdate() override {
    Recorder::LateUpdate();
    // Destroy only marks the object, so its routine still gets the end of frame 3 before OnDisable
    // and OnDestroy come.
    if (Time::FrameCount() == 3) Destroy(GetGameObject());
  }

 private:
  Routine Loop() {
    Journal().push_back("routine.first");
    for (;;) {
      // Two waits make up one round: this one resumes in the Routines phase and the next at the
      // end of the same frame. As the loop starts during frame 1, its first round falls in frame
      // 2.
      co_await NextFrame();
      Journal().push_back("routine");
      co_await WaitForEndOfFrame();
      Journal().push_back("routine.endOfFrame");
    }
  }
};

TEST(LifecycleOrder, MatchesTheDocumentedFrame) {
  HarnessOptions opt;
  opt.frameDelta = 0.02;  // exactly one fixed step per frame
  opt.engine.fixedDeltaTime = 0.02;
  EngineHarness h(opt);
  Engine& e = h.GetEngine();
  // Indexed by the phase value, so the names must stay in the order of FramePhase.
  const char* names[] = {"Input",    "SceneChanges", "Start",      "FixedUpdate", "Physics", "Update",
                         "Routines", "Tweens",       "LateUpdate", "EndOfFrame",  "Destroy", "Present"};
  // A hook runs after its phase's own work, so a hook line closes the phase: "A.Start" and
  // "routine.first" stand before "hook.Start".
  for (int p = 0; p <= static_cast<int>(FramePhase::Present); ++p)
    e.AddPhaseHook(static_cast<FramePhase>(p),
                   [n = names[p]] { Journal().push_back(std::string("hook.") + n); });
  e.Scenes().RegisterScene(1, "Extra", [](Scene& s) { s.CreateGameObject("B")->AddComponent<Recorder>(); });
  e.Scenes().sceneLoaded +=
      [](Scene& s, LoadSceneMode) { Journal().push_back("sceneLoaded." + s.GetName()); };

  Journal().clear();
  GameObject::Create("A")->AddComponent<Phases>();
  // No frame has run yet, so Awake and OnEnable come directly from creating the object and adding
  // the component.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A.Awake", "A.OnEnable"}));

  Journal().clear();
  h.RunFrames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{
                           "hook.Input", "hook.SceneChanges", "A.Start", "routine.first", "hook.Start",
                           "A.FixedUpdate", "hook.FixedUpdate", "hook.Physics", "A.Update", "hook.Update",
                           "hook.Routines", "namedCall", "hook.Tweens", "A.LateUpdate", "hook.LateUpdate",
                           "hook.EndOfFrame", "hook.Destroy", "hook.Present"}));

  // Clearing before each frame makes the expected list the complete record of that frame, so an
  // extra or missing callback fails too.
  Journal().clear();
  h.RunFrames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{
                           "hook.Input", "hook.SceneChanges", "hook.Start", "A.FixedUpdate",
                           "hook.FixedUpdate", "hook.Physics", "A.Update", "hook.Update", "routine",
                           "hook.Routines", "namedCall", "hook.Tweens", "A.LateUpdate", "hook.LateUpdate",
                           "routine.endOfFrame", "hook.EndOfFrame", "hook.Destroy", "hook.Present"}));

  // The additive load requested in frame 2 lands at frame 3's scene phase: creation, then the
  // notification, then Start before the fixed steps. A's destruction waits for the flush.
  Journal().clear();
  h.RunFrames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"hook.Input",         "B.Awake",           "B.OnEnable",
                                                 "sceneLoaded.Extra",  "hook.SceneChanges", "B.Start",
                                                 "hook.Start",         "A.FixedUpdate",     "B.FixedUpdate",
                                                 "hook.FixedUpdate",   "hook.Physics",      "A.Update",
                                                 "B.Update",           "hook.Update",       "routine",
                                                 "hook.Routines",      "namedCall",         "hook.Tweens",
                                                 "A.LateUpdate",       "B.LateUpdate",      "hook.LateUpdate",
                                                 "routine.endOfFrame", "hook.EndOfFrame",   "A.OnDisable",
                                                 "A.OnDestroy",        "hook.Destroy",      "hook.Present"}));
}

}  // namespace
}  // namespace eng::test
