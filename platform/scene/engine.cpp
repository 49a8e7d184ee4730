/*
 * Runs the game one frame at a time: Step advances the clock and then works through the phases in
 * a fixed order, from input to drawing, with hooks in each. The Internal functions move components
 * through Awake, OnEnable, OnDisable and OnDestroy as objects are activated or destroyed, and fill
 * the start queue and update lists that the frame works through. A callback may create or destroy
 * objects while a loop is running, so loops that make callbacks hold Refs, copies or slots that
 * can be blanked. State flags are set before the callback they describe, so a nested call does not
 * repeat it.
 */
#include "platform/scene/engine.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/scene/engine_internal.h"
#include "platform/scene/game_object.h"
#include "platform/scene/headless_backend.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"

namespace eng {
namespace {

Engine* gCurrent = nullptr;

enum Which { kUpdate = 0, kFixed = 1, kLate = 2 };

// A null e means that something other than a std::exception was thrown, so there is no message to
// log.
void LogCallbackException(const char* typeName, const char* what, const std::exception* e) {
  std::string where = fmt::format("{0}.{1}", typeName, what);
  if (e) {
    Log::Exception(where, *e);
  } else {
    Log::Exception(where, "unknown exception");
  }
}

}  // namespace

// ================================================================ construction

Engine::Engine(std::unique_ptr<Backend> backend, EngineConfig config)
    : backend_(std::move(backend)), config_(config) {
  if (!backend_) backend_ = std::make_unique<HeadlessBackend>();
  if (gCurrent) Log::Warning("Engine: a second engine was made while one exists; the newest is current");
  // Remembered so that the destructor can make the earlier engine current again.
  previous_ = gCurrent;
  gCurrent = this;
  // Time and input are reached through static calls rather than held by the engine, so a new
  // engine has to put them back to a known start.
  Time::Reset();
  TimeState& t = Time::State();
  // Zero or a negative value falls back to the default: 0.02 gives 50 fixed steps per second, and
  // the longest frame is a third of a second.
  t.fixedDeltaTime = config_.fixedDeltaTime > 0 ? config_.fixedDeltaTime : 0.02;
  t.maximumDeltaTime = config_.maximumDeltaTime > 0 ? config_.maximumDeltaTime : 1.0 / 3.0;
  Input::Queue().Reset();
  Input::Queue().SetScreenSize(backend_->ScreenSize());
  Input::Queue().ApplyFrame();
  scenes_ = std::make_unique<SceneManager>(*this);
  // Attached last, so the back end receives an engine whose scene manager already exists.
  backend_->Attach(*this);
}

Engine::~Engine() {
  // Scenes and queued objects go first, while routines, named calls and services still exist, so
  // the callbacks made on the way out can use them.
  scenes_->UnloadAll();
  FlushDestroyed();
  routines_.Clear();
  namedCalls_.clear();
  // Services go last-made first: a later service may use an earlier one while it shuts down.
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) {
    // serviceOrder_ gives the order and services_ the ownership, so each step looks for the entry
    // that holds this pointer and frees it there.
    for (auto& [k, v] : services_) {
      if (v.get() == *it) {
        v.reset();
        break;
      }
    }
  }
  services_.clear();
  scenes_.reset();
  if (gCurrent == this) gCurrent = previous_;
}

Engine* Engine::Current() { return gCurrent; }

bool Engine::QuitRequested() const { return quitRequested_ || backend_->CloseRequested(); }

// Returns the roots of the loaded scenes first and the survivors' roots last. The pointers are
// borrowed, so a caller that runs callbacks must not count on them afterwards.
std::vector<GameObject*> Engine::AllRootObjects() const {
  std::vector<GameObject*> out;
  for (Scene* s : scenes_->LoadedScenes())
    for (auto& r : s->roots_) out.push_back(r.get());
  if (Scene* surv = scenes_->ExistingSurvivorsScene())
    for (auto& r : surv->roots_) out.push_back(r.get());
  return out;
}

// ================================================================ hooks

int Engine::AddPhaseHook(FramePhase phase, std::function<void()> hook, int order) {
  const int id = nextHookId_++;
  Hook h{id, phase, order, std::move(hook)};
  // Keeps hooks_ sorted by phase, then order. upper_bound puts a new hook after its equals: with
  // orders 0 and 5 present, another 0 lands between them, so equal hooks run in the order they
  // were added.
  auto pos = std::upper_bound(hooks_.begin(), hooks_.end(), h, [](const Hook& a, const Hook& b) {
    return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
  });
  hooks_.insert(pos, std::move(h));
  return id;
}

void Engine::RemovePhaseHook(int id) {
  std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Engine::RunHooks(FramePhase phase) {
  // Hooks may add or remove hooks, which would upset a loop over hooks_ itself. A hook added to
  // this phase during the run first runs the next time the phase does.
  std::vector<std::pair<int, std::function<void()>>> snapshot;
  for (const Hook& h : hooks_)
    if (h.phase == phase) snapshot.emplace_back(h.id, h.fn);
  for (auto& [id, fn] : snapshot) {
    // A hook removed by an earlier one in this run is skipped.
    if (std::none_of(hooks_.begin(), hooks_.end(), [id = id](const Hook& h) { return h.id == id; })) continue;
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Exception("Engine phase hook", e);
    } catch (...) {
      Log::Exception("Engine phase hook", "unknown exception");
    }
  }
}

// ================================================================ the frame

void Engine::Step() { Step(backend_->NextFrameDelta()); }

void Engine::RunFrames(int frames) {
  for (int i = 0; i < frames && !QuitRequested(); ++i) Step();
}

void Engine::RunSeconds(double seconds) {
  // The tolerance absorbs rounding: from time zero, ten frames of 0.1 add up to slightly less than
  // 1.0, and without it an eleventh frame would run.
  const double end = Time::State().unscaledTime + seconds - 1e-9;
  while (Time::State().unscaledTime < end && !QuitRequested()) Step();
}

void Engine::Step(double unscaledDelta) {
  if (inFrame_) {
    Log::Error("Engine: Step called from inside a frame; ignored");
    return;
  }
  // Callbacks made during this frame must find this engine through Engine::Current(), even when
  // another one is current; the former one is put back at the end.
  Engine* outer = gCurrent;
  gCurrent = this;
  if (backend_->Suspended()) {
    // In the background: no time passes and nothing updates; the events are read so that the
    // platform can bring the game back (the pause and resume calls come from there).
    backend_->PollEvents(Input::Queue());
    gCurrent = outer ? outer : this;
    return;
  }
  inFrame_ = true;

  // 1 time and input
  phase_ = FramePhase::Input;
  TimeState& t = Time::State();
  // Written as a negated test so that NaN fails it too; a negative, NaN or infinite delta becomes
  // a frame of no time.
  if (!(unscaledDelta >= 0.0) || !std::isfinite(unscaledDelta)) unscaledDelta = 0.0;
  // Time beyond the limit is dropped, not made up later: with a limit of 0.25, a stall of 2
  // seconds moves the game on by 0.25.
  unscaledDelta = std::min(unscaledDelta, t.maximumDeltaTime);
  t.frameCount += 1;
  t.unscaledDeltaTime = unscaledDelta;
  // Only this delta is scaled. With timeScale 0 the scaled clock stands still, along with the
  // fixed steps and named calls that depend on it, while Update still runs.
  t.deltaTime = unscaledDelta * t.timeScale;
  t.unscaledTime += unscaledDelta;
  t.time += t.deltaTime;
  t.realtimeSinceStartup += unscaledDelta;
  backend_->PollEvents(Input::Queue());
  Input::Queue().ApplyFrame();
  RunHooks(FramePhase::Input);

  // 2 scene changes
  phase_ = FramePhase::SceneChanges;
  // Scene changes come before the start phase, so components of a scene brought in here get their
  // Start and first Update in this same frame.
  scenes_->ApplyPending();
  RunHooks(FramePhase::SceneChanges);

  // 3 start
  phase_ = FramePhase::Start;
  RunStarts();
  RunHooks(FramePhase::Start);

  // 4 fixed steps
  phase_ = FramePhase::FixedUpdate;
  RunFixedSteps();

  // 5 update
  phase_ = FramePhase::Update;
  WalkUpdate(update_, kUpdate);
  RunHooks(FramePhase::Update);

  // 6 routines
  phase_ = FramePhase::Routines;
  routines_.RunPhase(RoutinePhase::Update);
  RunHooks(FramePhase::Routines);

  // 7 named calls, tweens, delayed calls
  phase_ = FramePhase::Tweens;
  RunNamedCalls();
  RunHooks(FramePhase::Tweens);

  // 8 late update
  phase_ = FramePhase::LateUpdate;
  WalkUpdate(late_, kLate);
  RunHooks(FramePhase::LateUpdate);

  // 9 end of frame
  phase_ = FramePhase::EndOfFrame;
  routines_.RunPhase(RoutinePhase::EndOfFrame);
  RunHooks(FramePhase::EndOfFrame);

  // 10 destruction
  phase_ = FramePhase::Destroy;
  // Destruction waits until the callbacks of the frame are over, so an object queued in Update is
  // still there for LateUpdate and is gone before Present.
  FlushDestroyed();
  RunHooks(FramePhase::Destroy);

  // 11 present
  phase_ = FramePhase::Present;
  RunHooks(FramePhase::Present);
  backend_->Present(*this);

  // Between frames the phase reads as Input.
  phase_ = FramePhase::Input;
  inFrame_ = false;
  gCurrent = outer ? outer : this;
}

void Engine::RunFixedSteps() {
  TimeState& t = Time::State();
  // Scaled time is saved up and spent in whole steps. With a step of 0.02, a frame of 0.05 runs
  // two steps and carries 0.01 over to the next frame.
  fixedAccumulator_ += t.deltaTime;
  int steps = 0;
  // A small tolerance so that steps summing to the fixed step count as reaching it.
  while (fixedAccumulator_ + 1e-9 >= t.fixedDeltaTime && t.fixedDeltaTime > 0.0) {
    // At the limit the backlog is thrown away, so slow steps cannot pile up more and more work for
    // later frames.
    if (steps >= config_.maxFixedStepsPerFrame) {
      fixedAccumulator_ = 0.0;
      break;
    }
    fixedAccumulator_ -= t.fixedDeltaTime;
    // Moved on before the callbacks, so FixedUpdate sees the time at the end of its own step.
    t.fixedTime += t.fixedDeltaTime;
    t.inFixedStep = true;
    WalkUpdate(fixed_, kFixed);
    RunHooks(FramePhase::FixedUpdate);
    phase_ = FramePhase::Physics;
    RunHooks(FramePhase::Physics);
    phase_ = FramePhase::FixedUpdate;
    t.inFixedStep = false;
    ++steps;
  }
  // The tolerance above can let a step start a hair early and leave a tiny negative remainder.
  if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;
}

void Engine::WalkUpdate(UpdateList& list, int which) {
  list.walking++;
  // The length is fixed up front, so components added during the walk wait for the next one.
  // Access is by index because such an addition may reallocate the vector.
  const std::size_t n = list.items.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list.items[i];
    if (!c) continue;
    try {
      switch (which) {
        case kUpdate:
          c->Update();
          break;
        case kFixed:
          c->FixedUpdate();
          break;
        default:
          c->LateUpdate();
          break;
      }
    } catch (const std::exception& e) {
      // If the slot no longer holds c, the callback removed it and it may be freed, so its type
      // name must not be read.
      LogCallbackException(list.items[i] == c ? c->GetTypeName() : "Component",
                           which == kUpdate  ? "Update"
                           : which == kFixed ? "FixedUpdate"
                                             : "LateUpdate",
                           &e);
    } catch (...) {
      LogCallbackException(list.items[i] == c ? c->GetTypeName() : "Component",
                           which == kUpdate  ? "Update"
                           : which == kFixed ? "FixedUpdate"
                                             : "LateUpdate",
                           nullptr);
    }
    // Still in its slot means still alive; the base version marks a class that does not override.
    if (list.items[i] == c) {
      const bool none = which == kUpdate  ? c->noUpdate_
                        : which == kFixed ? c->noFixedUpdate_
                                          : c->noLateUpdate_;
      // The call just made reached the base version, so the component leaves this list for good:
      // the flag stays set and AddToLists then passes it over.
      if (none) {
        list.items[i] = nullptr;
        list.holes++;
        (which == kUpdate ? c->updateSlot_ : which == kFixed ? c->fixedSlot_ : c->lateSlot_) = -1;
      }
    }
  }
  list.walking--;
  // Holes are closed only when no walk is under way, since moving entries would shift the indexes
  // in use. [A, null, B] becomes [A, B], and B's stored slot changes from 2 to 1.
  if (list.walking == 0 && list.holes > 0) {
    std::size_t w = 0;
    for (std::size_t r = 0; r < list.items.size(); ++r) {
      Component* c = list.items[r];
      if (!c) continue;
      list.items[w] = c;
      (which == kUpdate  ? c->updateSlot_
       : which == kFixed ? c->fixedSlot_
                         : c->lateSlot_) = static_cast<int>(w);
      ++w;
    }
    list.items.resize(w);
    list.holes = 0;
  }
}

void Engine::RunStarts() {
  // Starts made by a Start (objects instantiated there) run in a further round of this phase,
  // so they too start before their first Update.
  for (int round = 0; round < 16 && !startRefs_.empty(); ++round) {
    std::vector<Ref<Component>> batch;
    // The swap leaves startRefs_ empty to collect what these Starts queue. Anything still queued
    // after 16 rounds waits for the next frame.
    batch.swap(startRefs_);
    std::vector<std::pair<Component*, Ref<Component>>> live;
    for (auto& r : batch)
      if (Component* c = r.Get()) live.emplace_back(c, r);
    // The lower start order goes first, and creation order settles ties: with orders 0, 0 and -5,
    // the third component starts first, then the other two as they were created.
    std::stable_sort(live.begin(), live.end(), [](const auto& a, const auto& b) {
      const int oa = GetStartOrder(a.first->GetTypeName());
      const int ob = GetStartOrder(b.first->GetTypeName());
      return oa != ob ? oa < ob : a.first->sequence_ < b.first->sequence_;
    });
    for (auto& [raw, ref] : live) {
      Component* c = ref.Get();
      if (!c) continue;
      c->startQueued_ = false;
      // A component disabled since it was queued is skipped without being marked as started. As
      // startQueued_ is already cleared, enabling it again puts it back in the queue.
      if (c->started_ || c->destroyed_ || !c->enableCalled_) continue;
      c->started_ = true;
      Internal::Call(c, "Start", &Component::Start);
      // Start may have destroyed or disabled the component, so it joins the update lists only if
      // it is still alive and enabled.
      if (ref && c->enableCalled_) Internal::AddToLists(*this, c);
    }
  }
}

void Engine::RunNamedCalls() {
  const double now = Time::State().time;
  // Calls added by the functions run here sit beyond n and wait for the next frame, even with no
  // delay.
  const std::size_t n = namedCalls_.size();
  for (std::size_t i = 0; i < n && i < namedCalls_.size(); ++i) {
    NamedCall& call = namedCalls_[i];
    if (call.cancelled) continue;
    if (call.life.expired()) {
      call.cancelled = true;
      continue;
    }
    if (call.due > now + 1e-6) continue;
    // Copied because fn may add a named call; that can reallocate the vector and leave the
    // reference call pointing at freed memory.
    std::function<void()> fn = call.fn;
    Component* owner = call.owner;
    if (call.period > 0.0) {
      // Counted from the old due time, not from now, so late frames do not shift the rhythm. Each
      // call fires at most once per frame: with a period of 0.1 due at 0.1, a frame ending at 0.25
      // fires it once and leaves 0.2 for the next frame.
      call.due += call.period;
    } else {
      // Marked before the call, so inside its own function a one-time call no longer counts as
      // pending.
      call.cancelled = true;
    }
    try {
      fn();
    } catch (const std::exception& e) {
      LogCallbackException(owner->GetTypeName(), "Invoke", &e);
    } catch (...) {
      LogCallbackException(owner->GetTypeName(), "Invoke", nullptr);
    }
  }
  // Entries are erased only after the loop, so the indexes hold while functions run and cancel
  // each other.
  std::erase_if(namedCalls_, [](const NamedCall& c) { return c.cancelled || c.life.expired(); });
}

void Engine::FlushDestroyed() {
  const double now = Time::State().time;
  // Delayed objects that are due join the queue here and are destroyed in this same flush. The
  // erase below also drops entries whose object has already gone.
  for (auto& d : delayedDestroys_) {
    if (GameObject* o = d.object.Get(); o && d.due <= now + 1e-6) {
      Internal::QueueDestroy(*this, o);
      d.object.Reset();
    }
  }
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object; });

  // Callbacks may queue more destruction, which a further round handles; after 16 rounds the rest
  // stays queued for the next flush.
  for (int round = 0; round < 16 && (!destroyQueue_.empty() || !destroyComponentQueue_.empty()); ++round) {
    std::vector<Ref<Component>> comps;
    comps.swap(destroyComponentQueue_);
    for (auto& r : comps)
      if (Component* c = r.Get()) Internal::DestroyComponentNow(*this, c);
    std::vector<Ref<GameObject>> objs;
    objs.swap(destroyQueue_);
    std::vector<GameObject*> roots;
    for (auto& r : objs)
      if (GameObject* o = r.Get()) roots.push_back(o);
    // A child whose ancestor goes too is handled with the ancestor.
    std::vector<GameObject*> top;
    // A parent owns its children, so destroying both separately would leave the child's pointer
    // dangling once the parent is freed.
    for (GameObject* o : roots) {
      bool underOther = false;
      for (GameObject* p = o->parent_; p && !underOther; p = p->parent_)
        underOther = std::find(roots.begin(), roots.end(), p) != roots.end();
      if (!underOther) top.push_back(o);
    }
    if (!top.empty()) Internal::DestroyNow(*this, top);
  }
}

void Engine::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  // Targets are gathered before the first callback, because OnApplicationPause may destroy or move
  // objects and would upset the walk of the tree.
  std::vector<Ref<Component>> targets;
  std::vector<GameObject*> stack = AllRootObjects();
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    // Nothing below an inactive object can be active, so the whole subtree is passed over.
    if (!o->activeInHierarchy_) continue;
    // enabled_ is not tested: a disabled component that has had its Awake is told about the pause
    // too.
    for (auto& c : o->components_)
      if (c->awoken_ && !c->destroyed_ && c.get() != o->transform_) targets.emplace_back(c.get());
    // Pushed in reverse so that the first child is popped first.
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
  for (auto& r : targets) {
    Component* c = r.Get();
    if (!c) continue;
    try {
      c->OnApplicationPause(paused);
    } catch (const std::exception& e) {
      LogCallbackException(c->GetTypeName(), "OnApplicationPause", &e);
    } catch (...) {
      LogCallbackException(c->GetTypeName(), "OnApplicationPause", nullptr);
    }
  }
}

// ================================================================ lifecycle plumbing

void Engine::Internal::Call(Component* c, const char* what, void (Component::*fn)()) {
  // Read before the call, since the callback may destroy the component.
  const char* type = c->GetTypeName();
  try {
    (c->*fn)();
  } catch (const std::exception& e) {
    LogCallbackException(type, what, &e);
  } catch (...) {
    LogCallbackException(type, what, nullptr);
  }
}

// Uses the parent's stored state instead of climbing to the root, so a parent must be brought up
// to date before its children. A root is active only in a loaded scene.
bool Engine::Internal::ComputeActive(const GameObject* o) {
  if (!o->activeSelf_) return false;
  if (o->parent_) return o->parent_->activeInHierarchy_;
  return o->scene_ && o->scene_->loaded_;
}

void Engine::Internal::AddToLists(Engine& e, Component* c) {
  if (c == c->gameObject_->transform_) return;
  auto add = [](UpdateList& l, int& slot, bool none, Component* comp) {
    // A slot of 0 or more means the component is already listed, which makes a repeated add
    // harmless, for example when Start disables and enables its own component.
    if (none || slot >= 0) return;
    slot = static_cast<int>(l.items.size());
    l.items.push_back(comp);
  };
  add(e.update_, c->updateSlot_, c->noUpdate_, c);
  add(e.fixed_, c->fixedSlot_, c->noFixedUpdate_, c);
  add(e.late_, c->lateSlot_, c->noLateUpdate_, c);
}

// Blanks the slot instead of erasing it, because a walk may be under way and the slots stored in
// other components must stay right. WalkUpdate closes the gap later.
void Engine::Internal::RemoveFromLists(Engine& e, Component* c) {
  auto remove = [](UpdateList& l, int& slot) {
    if (slot < 0) return;
    l.items[static_cast<std::size_t>(slot)] = nullptr;
    l.holes++;
    slot = -1;
  };
  remove(e.update_, c->updateSlot_);
  remove(e.fixed_, c->fixedSlot_);
  remove(e.late_, c->lateSlot_);
}

void Engine::Internal::QueueStart(Engine& e, Component* c) {
  if (c->startQueued_ || c->started_) return;
  c->startQueued_ = true;
  e.startRefs_.emplace_back(c);
}

// Compares what the component should be with the callbacks it has had, and makes those that are
// missing. Calling it again with nothing changed makes no callback, so callers need not know the
// former state.
void Engine::Internal::Sync(Engine& e, Component* c) {
  GameObject* o = c->gameObject_;
  // While its object is being built in a batch, a component gets no callbacks; EndBatch clears the
  // flag and refreshes.
  if (!o || o->inBuild_ || c->destroyed_ || c == o->transform_) return;
  Ref<Component> ref(c);
  // Awake depends on the object alone, so a disabled component on an active object gets Awake but
  // no OnEnable.
  if (o->activeInHierarchy_ && !c->awoken_) {
    c->awoken_ = true;
    Call(c, "Awake", &Component::Awake);
    if (!ref) return;
  }
  // Worked out after Awake, which may have disabled the component or deactivated its object.
  const bool on = o->activeInHierarchy_ && c->enabled_ && c->awoken_;
  if (on && !c->enableCalled_) {
    c->enableCalled_ = true;
    Call(c, "OnEnable", &Component::OnEnable);
    if (!ref) return;
    // OnEnable may have disabled the component again, in which case the nested Sync has already
    // made the OnDisable. The first enable leads to Start, and the update lists follow after it;
    // later ones go straight to the lists.
    if (c->enableCalled_) {
      if (c->started_) {
        AddToLists(e, c);
      } else {
        QueueStart(e, c);
      }
    }
  } else if (!on && c->enableCalled_) {
    c->enableCalled_ = false;
    RemoveFromLists(e, c);
    Call(c, "OnDisable", &Component::OnDisable);
    if (!ref) return;
  }
  // Deactivating the object (not merely disabling the component) ends its routines.
  if (!o->activeInHierarchy_ && e.routines_.CountFor(c) > 0) e.routines_.StopAll(c);
}

// Updates the stored active state from o downwards, parents first as ComputeActive needs. An
// unchanged object ends the descent: activating a parent does not touch what lies below a child
// that is itself switched off. With force the whole subtree is visited.
void Engine::Internal::Refresh(Engine& e, GameObject* o, bool force) {
  const bool was = o->activeInHierarchy_;
  o->activeInHierarchy_ = ComputeActive(o);
  Ref<GameObject> self(o);
  if (force || was != o->activeInHierarchy_) {
    std::vector<Ref<Component>> comps;
    comps.reserve(o->components_.size());
    for (auto& c : o->components_) comps.emplace_back(c.get());
    for (auto& r : comps) {
      // An earlier callback may have freed this component, or the object itself; the first case
      // skips one entry, the second ends the walk.
      if (Component* c = r.Get(); c && c->gameObject_ == o) Sync(e, c);
      if (!self) return;
    }
  } else if (!force) {
    // Unchanged here means unchanged below, unless a child was made or moved (callers force).
    return;
  }
  std::vector<Ref<GameObject>> kids;
  kids.reserve(o->children_.size());
  for (auto& k : o->children_) kids.emplace_back(k.get());
  for (auto& k : kids) {
    GameObject* child = k.Get();
    // A child that a callback moved elsewhere is no longer governed by this object's state.
    if (!child || child->parent_ != o) continue;
    Refresh(e, child, force);
    if (!self) return;
  }
}

// Sets the flags only, for the whole subtree; callbacks and freeing come later from DestroyNow.
void Engine::Internal::MarkDestroying(GameObject* o) {
  o->life_->destroying = true;
  for (auto& c : o->components_) c->life_->destroying = true;
  for (auto& k : o->children_) MarkDestroying(k.get());
}

namespace {
void CollectPreOrder(GameObject* o, std::vector<Ref<GameObject>>& out) {
  out.emplace_back(o);
  for (auto& k : o->Children()) CollectPreOrder(k.get(), out);
}
}  // namespace

// Runs OnDisable across the subtrees, then OnDestroy, and only then frees the objects. The roots
// must not lie inside one another, since each is detached and freed by its own pointer;
// FlushDestroyed filters its list for this.
void Engine::Internal::DestroyNow(Engine& e, const std::vector<GameObject*>& roots) {
  std::vector<Ref<GameObject>> all;
  for (GameObject* r : roots) CollectPreOrder(r, all);
  for (auto& r : all) MarkDestroying(r.Get());
  // Two passes, so that a late child made by an OnDisable still gets its callbacks.
  for (int pass = 0; pass < 2; ++pass) {
    // Disable everything first, then destroy: an OnDestroy still sees its siblings in one piece.
    std::vector<Ref<Component>> comps;
    for (auto& r : all)
      if (GameObject* o = r.Get())
        for (auto& c : o->components_)
          if (c.get() != o->transform_) comps.emplace_back(c.get());
    for (auto& r : comps) {
      Component* c = r.Get();
      if (!c) continue;
      if (c->enableCalled_) {
        c->enableCalled_ = false;
        RemoveFromLists(e, c);
        Call(c, "OnDisable", &Component::OnDisable);
      }
    }
    for (auto& r : comps) {
      Component* c = r.Get();
      if (!c) continue;
      // Routines and named calls end before OnDestroy, so neither can run into a component that
      // has been torn down.
      if (e.routines_.CountFor(c) > 0) e.routines_.StopAll(c);
      CancelNamedCalls(e, c, nullptr);
      if (c->awoken_ && !c->destroyed_) {
        c->destroyed_ = true;
        Call(c, "OnDestroy", &Component::OnDestroy);
      }
      // Set even where Awake never ran, so the check below does not take such a component for a
      // late arrival.
      c->destroyed_ = true;
    }
    // Gathered afresh to find objects and components made by the callbacks; if some have not been
    // through the teardown, a second pass runs.
    all.clear();
    for (GameObject* r : roots) CollectPreOrder(r, all);
    bool pending = false;
    for (auto& r : all)
      for (auto& c : r->components_)
        if (!c->destroyed_ && c.get() != r->transform_) pending = true;
    if (!pending) break;
  }
  // The update lists hold raw pointers, so the last entries must be blanked before the memory
  // goes.
  for (auto& o : all)
    if (GameObject* g = o.Get())
      for (auto& c : g->components_) RemoveFromLists(e, c.get());
  for (GameObject* r : roots) {
    // Taken out of its parent's or scene's list first, so the destructors run on a subtree that
    // the tree no longer holds.
    std::unique_ptr<GameObject> owned = Detach(r);
    owned.reset();
  }
}

// Follows the same order as DestroyNow for one component, while its object lives on. The Ref is
// tested after each callback because that callback may already have freed the component.
void Engine::Internal::DestroyComponentNow(Engine& e, Component* c) {
  GameObject* o = c->gameObject_;
  Ref<Component> ref(c);
  if (c->enableCalled_) {
    c->enableCalled_ = false;
    RemoveFromLists(e, c);
    Call(c, "OnDisable", &Component::OnDisable);
    if (!ref) return;
  }
  if (e.routines_.CountFor(c) > 0) e.routines_.StopAll(c);
  CancelNamedCalls(e, c, nullptr);
  if (c->awoken_ && !c->destroyed_) {
    c->destroyed_ = true;
    Call(c, "OnDestroy", &Component::OnDestroy);
    if (!ref) return;
  }
  c->destroyed_ = true;
  // Repeated because an OnDisable that enables the component again can put it back on the lists.
  RemoveFromLists(e, c);
  auto& list = o->components_;
  auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
  if (it != list.end()) {
    // Moved out before the erase, so the component is freed at the end of the block, when the list
    // and its stamp are already up to date.
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
    o->RenewComponentsStamp();
  }
}

void Engine::Internal::BeginBatch(Engine& e) { e.batchDepth_++; }

void Engine::Internal::EndBatch(Engine& e) {
  if (e.batchDepth_ <= 0) return;
  // Batches nest, and only the outermost end releases the callbacks: after two BeginBatch calls
  // the first EndBatch just lowers the depth to 1.
  if (--e.batchDepth_ > 0) return;
  std::vector<Ref<GameObject>> made;
  made.swap(e.batchRoots_);
  for (auto& r : made)
    if (GameObject* o = r.Get()) o->inBuild_ = false;
  // Creation in hierarchy order: roots of the batch first, each subtree pre-order.
  std::vector<GameObject*> tops;
  // Refresh goes down through the children, so an object with a batch ancestor is left out here;
  // otherwise it would be visited twice.
  for (auto& r : made) {
    GameObject* o = r.Get();
    if (!o) continue;
    bool under = false;
    for (GameObject* p = o->parent_; p && !under; p = p->parent_)
      under = std::any_of(made.begin(), made.end(), [p](const Ref<GameObject>& m) { return m.Get() == p; });
    if (!under) tops.push_back(o);
  }
  // Held as Refs because the Awake of one root may destroy another that is still waiting.
  std::vector<Ref<GameObject>> topRefs(tops.begin(), tops.end());
  for (auto& r : topRefs)
    if (GameObject* o = r.Get()) Refresh(e, o, true);
}

void Engine::Internal::NoteCreated(Engine& e, GameObject* o) {
  // Outside a batch nothing is recorded, and the object's components can get callbacks straight
  // away.
  if (e.batchDepth_ > 0) {
    o->inBuild_ = true;
    e.batchRoots_.emplace_back(o);
  }
}

// Hands ownership to the caller: dropping the result frees the object with its subtree, and
// passing it to Place moves it. The result is null if no list held the object.
std::unique_ptr<GameObject> Engine::Internal::Detach(GameObject* o) {
  std::vector<std::unique_ptr<GameObject>>* list = nullptr;
  if (o->parent_) {
    list = &o->parent_->children_;
  } else if (o->scene_) {
    list = &o->scene_->roots_;
  }
  std::unique_ptr<GameObject> owned;
  if (list) {
    auto it = std::find_if(list->begin(), list->end(), [o](const auto& p) { return p.get() == o; });
    if (it != list->end()) {
      owned = std::move(*it);
      list->erase(it);
    }
  }
  o->parent_ = nullptr;
  o->scene_ = nullptr;
  return owned;
}

// Stores the object under a parent or, without one, among the roots of scene, which must then not
// be null. A child keeps no scene of its own. The active state is not updated here; that takes a
// Refresh.
void Engine::Internal::Place(Engine& e, std::unique_ptr<GameObject> o, GameObject* parent, Scene* scene,
                             int index) {
  GameObject* raw = o.get();
  std::vector<std::unique_ptr<GameObject>>* list = nullptr;
  if (parent) {
    raw->parent_ = parent;
    raw->scene_ = nullptr;
    list = &parent->children_;
  } else {
    raw->parent_ = nullptr;
    raw->scene_ = scene;
    list = &scene->roots_;
  }
  // An index out of range appends: in a list of three, 1 inserts second, while -1 or 7 goes to the
  // end.
  if (index < 0 || index > static_cast<int>(list->size())) index = static_cast<int>(list->size());
  list->insert(list->begin() + index, std::move(o));
}

Scene* Engine::Internal::SceneForNewObjects(Engine& e) {
  // A scene being built comes before the active one, so objects made during its construction land
  // in it.
  if (Scene* s = e.scenes_->BuildingScene()) return s;
  if (Scene* s = e.scenes_->GetActiveScene()) return s;
  return e.scenes_->MakeUntitled();
}

void Engine::Internal::AddNamedCall(Engine& e, Component* c, std::string name, double delay, double period,
                                    std::function<void()> fn) {
  // The due time is on the scaled clock, and a negative delay counts as none: at time 10, a delay
  // of 2 is due at 12 and a delay of -2 at 10.
  NamedCall call{c,      c->LifeToken(), std::move(name), Time::State().time + std::max(0.0, delay),
                 period, std::move(fn)};
  e.namedCalls_.push_back(std::move(call));
}

// Marks the matching calls and leaves the erasing to RunNamedCalls, which may be in the middle of
// its loop. A null name matches each call of the component.
int Engine::Internal::CancelNamedCalls(Engine& e, const Component* c, const std::string* name) {
  int n = 0;
  for (auto& call : e.namedCalls_) {
    // The life check matters because a new component may sit at the address of a freed one and
    // must not be matched with its calls.
    if (call.cancelled || call.owner != c || call.life.expired()) continue;
    if (name && call.name != *name) continue;
    call.cancelled = true;
    ++n;
  }
  return n;
}

bool Engine::Internal::HasNamedCalls(const Engine& e, const Component* c, const std::string* name) {
  for (auto& call : e.namedCalls_) {
    if (call.cancelled || call.owner != c || call.life.expired()) continue;
    if (name && call.name != *name) continue;
    return true;
  }
  return false;
}

// The object is not marked as destroying until the time is up, and the Ref copes with its being
// destroyed earlier by other means.
void Engine::Internal::DelayDestroy(Engine& e, GameObject* o, double seconds) {
  e.delayedDestroys_.push_back({Ref<GameObject>(o), Time::State().time + std::max(0.0, seconds)});
}

void Engine::Internal::QueueDestroy(Engine& e, GameObject* o) {
  // The flag doubles as the guard against duplicates: a child of an object already queued carries
  // it too and is not queued again.
  if (o->IsDestroying()) return;
  MarkDestroying(o);
  e.destroyQueue_.emplace_back(o);
}

void Engine::Internal::QueueDestroy(Engine& e, Component* c) {
  if (c->IsDestroying()) return;
  // Marks just this component; its object and siblings go on as before.
  c->life_->destroying = true;
  e.destroyComponentQueue_.emplace_back(c);
}

}  // namespace eng
