#pragma once
// The engine: owns the scenes (through SceneManager), the routine scheduler, the named calls and
// the per-phase update lists, and runs one frame per Step(). One engine exists at a time;
// Engine::Current() reaches it (GameObject::Create, Time, tweens).
//
// A frame, in order (docs/LIFECYCLE.md):
//   1 Input          time advanced; back-end events polled; the input queue applied
//   2 SceneChanges   pending loads and unloads
//   3 Start          Start of every component waiting for it (by start order, then creation)
//   4 FixedUpdate    0..n fixed steps: FixedUpdate, then the Physics hooks, per step
//   5 Update
//   6 Routines       routines waiting on frames, seconds, conditions, other routines
//   7 Tweens         named calls (Invoke), then the Tweens hooks (tweens, delayed calls)
//   8 LateUpdate
//   9 EndOfFrame     routines waiting for the end of the frame
//  10 Destroy        the destruction flush
//  11 Present        the back end draws
// Every walk runs over the list as it was when the walk began; a component added during a walk
// joins from the next one, and one disabled or destroyed before its turn is skipped.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/routine/routine.h"
#include "platform/scene/backend.h"
#include "platform/scene/scene_manager.h"

namespace eng {

class GameObject;
class Component;
class Scene;

enum class FramePhase {
  Input,
  SceneChanges,
  Start,
  FixedUpdate,
  Physics,
  Update,
  Routines,
  Tweens,
  LateUpdate,
  EndOfFrame,
  Destroy,
  Present
};

struct EngineConfig {
  double fixedDeltaTime = 0.02;
  double maximumDeltaTime = 1.0 / 3.0;
  // At most this many fixed steps per frame; the rest of the accumulator is dropped.
  int maxFixedStepsPerFrame = 8;
};

// A per-engine service created on first use (tweens and the like); destroyed after the scenes.
class EngineService {
 public:
  virtual ~EngineService() = default;
};

class Engine {
 public:
  explicit Engine(std::unique_ptr<Backend> backend = nullptr, EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();

  // ------------------------------------------------------------ running
  // One frame covering `unscaledDelta` seconds (capped by the maximum step).
  void Step(double unscaledDelta);
  // One frame with the back end's step.
  void Step();
  void RunFrames(int frames);
  // Frames at the back end's step until `seconds` of unscaled time have passed.
  void RunSeconds(double seconds);
  FramePhase CurrentPhase() const { return phase_; }
  bool InFrame() const { return inFrame_; }

  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const;

  // Raises OnApplicationPause(paused) on every awake component of an active object, once per
  // change.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }

  // ------------------------------------------------------------ parts
  SceneManager& Scenes() { return *scenes_; }
  RoutineScheduler& Routines() { return routines_; }
  Backend& GetBackend() { return *backend_; }
  const EngineConfig& Config() const { return config_; }

  // Every root object of every loaded scene, survivors last.
  std::vector<GameObject*> AllRootObjects() const;

  // ------------------------------------------------------------ extension points
  // Runs `hook` in the phase (Physics: once per fixed step, after FixedUpdate; Tweens: after the
  // named calls; others: at the end of the phase). Lower order first. Returns an id.
  int AddPhaseHook(FramePhase phase, std::function<void()> hook, int order = 0);
  void RemovePhaseHook(int id);

  template <class T>
  T& Service() {
    auto it = services_.find(std::type_index(typeid(T)));
    if (it == services_.end()) {
      auto s = std::make_unique<T>(*this);
      T* raw = s.get();
      services_.emplace(std::type_index(typeid(T)), std::move(s));
      serviceOrder_.push_back(raw);
      return *raw;
    }
    return static_cast<T&>(*it->second);
  }
  template <class T>
  T* FindService() {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // ------------------------------------------------------------ internal (scene module)
  struct Internal;

 private:
  friend struct Internal;
  friend class GameObject;
  friend class Component;
  friend class Transform;
  friend class SceneManager;

  struct UpdateList {
    std::vector<Component*> items;
    int holes = 0;
    int walking = 0;
  };
  struct NamedCall {
    Component* owner;
    std::weak_ptr<const LifeState> life;
    std::string name;
    double due;
    double period;  // <= 0: once
    std::function<void()> fn;
    bool cancelled = false;
  };
  struct Hook {
    int id;
    FramePhase phase;
    int order;
    std::function<void()> fn;
  };
  struct DelayedDestroy {
    Ref<GameObject> object;
    double due;
  };

  void RunHooks(FramePhase phase);
  void RunStarts();
  void RunFixedSteps();
  void WalkUpdate(UpdateList& list, int which);
  void RunNamedCalls();
  void FlushDestroyed();

  std::unique_ptr<Backend> backend_;
  EngineConfig config_;
  std::unique_ptr<SceneManager> scenes_;
  RoutineScheduler routines_;
  UpdateList update_, fixed_, late_;
  std::vector<Component*> startQueue_;
  std::vector<Ref<Component>> startRefs_;
  std::vector<NamedCall> namedCalls_;
  std::vector<Hook> hooks_;
  int nextHookId_ = 1;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> destroyComponentQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
  int batchDepth_ = 0;
  std::vector<Ref<GameObject>> batchRoots_;
  long long nextSequence_ = 1;
  double fixedAccumulator_ = 0.0;
  FramePhase phase_ = FramePhase::Input;
  bool inFrame_ = false;
  bool paused_ = false;
  bool quitRequested_ = false;
  std::unordered_map<std::type_index, std::unique_ptr<EngineService>> services_;
  std::vector<EngineService*> serviceOrder_;
  Engine* previous_ = nullptr;
};

}  // namespace eng
