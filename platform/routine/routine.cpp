/*
 * Runs coroutines over many frames. Start wraps a coroutine in a shared RoutineState and runs its
 * first segment; the waits store a WaitSpec there before control returns, and RunPhase later
 * resumes the routines whose wait is met. A routine ends through Finish or Kill, which both mark
 * it finished, lower its owner's count and destroy its frame, but only Finish resumes the waiters
 * directly. Finished states stay in the list until Compact removes them after the pass.
 */
#include "platform/routine/routine.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/time/time.h"

namespace eng {

// The coroutine's promise points back here with a raw pointer, while links between routines are
// weak, so two states cannot keep each other alive. The handle is emptied once the frame is
// destroyed.
struct RoutineState {
  RoutineScheduler* scheduler = nullptr;
  RoutineOwner owner;
  std::string name;
  Routine::Handle handle;
  WaitSpec wait;
  bool finished = false;
  bool running = false;
  bool stopRequested = false;
  std::weak_ptr<RoutineState> self;
  std::weak_ptr<RoutineState> child;  // the nested routine this one waits for
  std::vector<std::weak_ptr<RoutineState>> waiters;
};

namespace {

RoutineScheduler* gActive = nullptr;

// Keeps the scheduler reachable for the waits while a routine step runs.
struct ActiveScope {
  RoutineScheduler* previous;
  explicit ActiveScope(RoutineScheduler* s) : previous(gActive) { gActive = s; }
  // Steps nest when a routine starts another, so the earlier scheduler is put back rather than
  // null.
  ~ActiveScope() { gActive = previous; }
};

// Seconds waits count as reached within this margin, so steps that add up to the target in
// floating point are not a frame late.
constexpr double kTimeEpsilon = 1e-5;

std::string Describe(const RoutineState& s) {
  return fmt::format("Routine {0} of {1}", s.name.empty() ? std::string("(unnamed)") : s.name,
                     s.owner.ownerName.empty() ? std::string("?") : s.owner.ownerName);
}

}  // namespace

// ---------------------------------------------------------------- waits

namespace detail {
void SetWait(std::coroutine_handle<Routine::promise_type> h, WaitSpec spec) {
  if (RoutineState* s = h.promise().state) s->wait = std::move(spec);
}
long long CurrentFrame() { return Time::State().frameCount; }
double CurrentScaledTime() { return Time::State().time; }
double CurrentRealTime() { return Time::State().realtimeSinceStartup; }
bool InEndOfFramePhase() { return gActive && gActive->CurrentPhase() == RoutinePhase::EndOfFrame; }
}  // namespace detail

bool RoutineHandle::IsRunning() const {
  auto s = state_.lock();
  return s && !s->finished;
}

// A target that has ended or is gone does not suspend the waiting routine at all.
bool RoutineHandle::Awaiter::await_ready() const noexcept {
  auto s = target.lock();
  return !s || s->finished;
}

void RoutineHandle::Awaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  RoutineState* self = h.promise().state;
  if (!self) return;
  self->wait = {WaitKind::Routine, detail::CurrentFrame(), 0.0, {}, target};
  if (auto t = target.lock()) {
    // Joins the target's waiters at most once.
    for (auto& w : t->waiters)
      if (w.lock().get() == self) return;
    t->waiters.push_back(self->self);
  }
}

// Returning false lets the parent carry on without suspending; true leaves it suspended. The child
// gets the parent's owner and name, and its first segment runs right here.
bool Routine::NestedAwaiter::await_suspend(std::coroutine_handle<promise_type> parent) {
  RoutineState* self = parent.promise().state;
  if (!self) {
    child.destroy();
    child = {};
    return false;
  }
  RoutineScheduler* sched = self->scheduler;
  std::shared_ptr<RoutineState> parentShared = self->self.lock();
  std::shared_ptr<RoutineState> c = sched->Create(self->owner, self->name, std::exchange(child, {}), self);
  // Set before the child runs, so that killing the parent also reaches the child.
  self->child = c;
  sched->Resume(c);
  if (c->finished) {
    self->child.reset();
    // Keep going at once, unless this routine was stopped meanwhile.
    return self->stopRequested;
  }
  // The parent joins the waiters only after the first segment, because a child that ended within
  // it was dealt with above.
  self->wait = {WaitKind::Routine, detail::CurrentFrame(), 0.0, {}, c};
  if (parentShared) c->waiters.push_back(parentShared);
  return true;
}

// ---------------------------------------------------------------- scheduler

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineScheduler* RoutineScheduler::Active() { return gActive; }

std::shared_ptr<RoutineState> RoutineScheduler::Create(RoutineOwner owner, std::string name,
                                                       Routine::Handle h, RoutineState* parent) {
  auto s = std::make_shared<RoutineState>();
  s->scheduler = this;
  // Awaiters get only the raw state from the promise; this weak pointer lets them take a shared
  // reference.
  s->self = s;
  s->owner = std::move(owner);
  s->name = std::move(name);
  s->handle = h;
  // Must be set before the first resume, or the waits in that segment would find no state to write
  // to.
  h.promise().state = s.get();
  (void)parent;
  ownerCounts_[s->owner.key]++;
  routines_.push_back(s);
  return s;
}

RoutineHandle RoutineScheduler::Start(RoutineOwner owner, std::string name, Routine routine) {
  // Release empties the Routine, so its destructor does not destroy the frame the scheduler now
  // owns.
  Routine::Handle h = routine.Release();
  if (!h) return {};
  std::shared_ptr<RoutineState> s = Create(std::move(owner), std::move(name), h, nullptr);
  Resume(s);
  return RoutineHandle(s);
}

// Runs once per routine, since Finish and Kill both return early when finished is already set.
// Erasing at zero lets StopAll leave early for owners without routines.
void RoutineScheduler::Forget(RoutineState& s) {
  auto it = ownerCounts_.find(s.owner.key);
  if (it != ownerCounts_.end() && --it->second <= 0) ownerCounts_.erase(it);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s) {
  if (s->finished || s->running) return;
  // A null key means there is no owner to check, so such a routine is not dropped here.
  if (s->owner.key && s->owner.life.expired()) {
    Kill(s);
    return;
  }
  // A suspension that stores no wait leaves kind None and frame 0, which Ready accepts at the next
  // Update pass.
  s->wait = WaitSpec{};
  s->running = true;
  {
    ActiveScope scope(this);
    s->handle.resume();
  }
  // Cleared before what follows, because Kill only sets stopRequested while a routine is running.
  s->running = false;
  if (s->handle.done()) {
    // The error is read before Finish, which destroys the frame and the promise inside it.
    if (std::exception_ptr err = s->handle.promise().error) {
      try {
        std::rethrow_exception(err);
      } catch (const std::exception& e) {
        Log::Exception(Describe(*s), e);
      } catch (...) {
        Log::Exception(Describe(*s), "unknown exception");
      }
    }
    Finish(s);
  } else if (s->stopRequested) {
    Kill(s);
  }
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& s) {
  if (s->finished) return;
  s->finished = true;
  Forget(*s);
  if (s->handle) {
    Routine::Handle h = std::exchange(s->handle, {});
    h.destroy();
  }
  // Whoever waited for this routine goes on at once, as if the wait had been a call.
  std::vector<std::weak_ptr<RoutineState>> waiters;
  waiters.swap(s->waiters);
  for (auto& w : waiters) {
    auto ws = w.lock();
    if (!ws || ws->finished) continue;
    // A waiter may have moved on to another wait since it was listed, so it is resumed only if it
    // still waits for this routine.
    if (ws->wait.kind == WaitKind::Routine && ws->wait.other.lock() == s) {
      ws->child.reset();
      Resume(ws);
    }
  }
}

void RoutineScheduler::Kill(const std::shared_ptr<RoutineState>& s) {
  if (s->finished) return;
  if (s->running) {
    // A routine cannot be torn down while it runs: it ends at its next wait.
    s->stopRequested = true;
    return;
  }
  s->finished = true;
  Forget(*s);
  // Nested routines go first: if A awaits B and B awaits C, the frames are destroyed in the order
  // C, B, A. A routine awaited through a handle is not a child and keeps running.
  if (auto c = s->child.lock()) Kill(c);
  if (s->handle) {
    Routine::Handle h = std::exchange(s->handle, {});
    h.destroy();  // runs the destructors of the routine's locals
  }
  // Waiters notice at their next check (the routine they wait for has ended).
  s->waiters.clear();
}

// Also returns true for a routine that is running now and has only been marked to stop.
bool RoutineScheduler::Stop(const RoutineHandle& handle) {
  auto s = handle.State().lock();
  if (!s || s->finished || s->scheduler != this) return false;
  Kill(s);
  return true;
}

int RoutineScheduler::StopByName(const void* ownerKey, const std::string& name) {
  int n = 0;
  // Kill runs destructors of the routine's locals, which may start routines and grow routines_, so
  // the loop walks a copy. A nested routine shares its parent's name, but once killed through the
  // parent it is skipped: a suspended parent and its child count as 1.
  std::vector<std::shared_ptr<RoutineState>> snapshot = routines_;
  for (auto& s : snapshot) {
    if (s->finished || s->owner.key != ownerKey || s->name != name) continue;
    Kill(s);
    ++n;
  }
  return n;
}

int RoutineScheduler::StopAll(const void* ownerKey) {
  if (!ownerCounts_.count(ownerKey)) return 0;
  int n = 0;
  std::vector<std::shared_ptr<RoutineState>> snapshot = routines_;
  for (auto& s : snapshot) {
    if (s->finished || s->owner.key != ownerKey) continue;
    Kill(s);
    ++n;
  }
  return n;
}

// Nested routines are included, so a routine waiting for one nested routine counts as 2.
int RoutineScheduler::CountFor(const void* ownerKey) const {
  auto it = ownerCounts_.find(ownerKey);
  return it == ownerCounts_.end() ? 0 : it->second;
}

int RoutineScheduler::Count() const {
  int n = 0;
  for (auto& s : routines_)
    if (!s->finished) ++n;
  return n;
}

bool RoutineScheduler::Ready(RoutineState& s, RoutinePhase phase) const {
  const TimeState& t = Time::State();
  const WaitSpec& w = s.wait;
  // This kind is met only in the end-of-frame phase; the kinds below are met only in Update.
  if (w.kind == WaitKind::EndOfFrame) return phase == RoutinePhase::EndOfFrame && t.frameCount >= w.frame;
  if (phase != RoutinePhase::Update) return false;
  switch (w.kind) {
    case WaitKind::None:
    case WaitKind::Frames:
      return t.frameCount >= w.frame;
    case WaitKind::ScaledSeconds:
      // Awaiting 0.25 s at time 2.0 sets the target to 2.25, and a time of 2.249995 already
      // passes. The frame test makes even a zero wait last until the next frame.
      return t.frameCount >= w.frame && t.time + kTimeEpsilon >= w.target;
    case WaitKind::RealSeconds:
      return t.frameCount >= w.frame && t.realtimeSinceStartup + kTimeEpsilon >= w.target;
    case WaitKind::Until: {
      if (t.frameCount < w.frame) return false;
      try {
        return !w.predicate || w.predicate();
      } catch (const std::exception& e) {
        Log::Exception(Describe(s) + " wait condition", e);
      } catch (...) {
        Log::Exception(Describe(s) + " wait condition", "unknown exception");
      }
      // A condition that throws counts as met, so the routine goes on instead of logging the same
      // error every frame.
      return true;
    }
    // Catches targets that were killed, since Kill does not resume their waiters.
    case WaitKind::Routine: {
      auto o = w.other.lock();
      return !o || o->finished;
    }
    case WaitKind::EndOfFrame:
      return false;
  }
  return false;
}

void RoutineScheduler::RunPhase(RoutinePhase phase) {
  phase_ = phase;
  inRun_ = true;
  // The count is fixed up front, so routines started during the pass are not visited in it. The
  // second bound covers a list emptied by Clear meanwhile.
  const std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n && i < routines_.size(); ++i) {
    // A copy of the pointer, because a resumed routine may start others and make the vector
    // reallocate.
    std::shared_ptr<RoutineState> s = routines_[i];
    if (s->finished || s->running) continue;
    if (s->owner.key && s->owner.life.expired()) {
      Kill(s);
      continue;
    }
    if (Ready(*s, phase)) Resume(s);
  }
  inRun_ = false;
  // Between passes the phase reads Update, so an end-of-frame wait begun there targets the current
  // frame, not the next.
  phase_ = RoutinePhase::Update;
  // Erasing waits until the loop is over, as it would shift the indexes.
  Compact();
}

void RoutineScheduler::Compact() {
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->finished; });
}

void RoutineScheduler::Clear() {
  std::vector<std::shared_ptr<RoutineState>> all;
  // The list is emptied first, so a destructor that searches it does not meet the routines being
  // torn down.
  all.swap(routines_);
  for (auto& s : all) {
    s->running = false;
    Kill(s);
  }
  ownerCounts_.clear();
}

}  // namespace eng
