#pragma once
// Routines: C++20 coroutines that run over several frames, owned by the component that started
// them (Component::StartCoroutine). Write them as member functions returning eng::Routine:
//
//   eng::Routine Blink::Run(int times) {
//     for (int i = 0; i < times; ++i) {
//       SetVisible(i % 2 == 0);
//       co_await eng::WaitForSeconds(0.25f);
//     }
//   }
//
// Rules (g++ 12): no capturing coroutine lambdas, no reference parameters (take values),
// and write each co_await as its own statement.
//
// The first segment runs synchronously inside StartCoroutine. Waits:
//   co_await eng::NextFrame();                 the next frame's routine phase
//   co_await eng::WaitFrames(n);               n frames later (n <= 0 does not wait)
//   co_await eng::WaitForSeconds(s);           scaled time; the first frame at or after the target
//   co_await eng::WaitForSecondsRealtime(s);   unscaled real time, same rule
//   co_await eng::WaitForEndOfFrame();         this frame's end-of-frame phase
//   co_await eng::WaitUntil(predicate);        checked once per frame from the next frame on
//   co_await eng::WaitWhile(predicate);
//   co_await OtherRoutine(args);               starts it now (same owner) and waits for its end
//   co_await handle;                           waits for an already running routine to end
// A stopped routine's frame is destroyed, so its locals' destructors run at the stop (or, when a
// routine stops itself, at its next wait). Exceptions escaping a routine are logged; it ends.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

class RoutineScheduler;
struct RoutineState;

// ---------------------------------------------------------------- the coroutine type

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
    std::exception_ptr error;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  explicit operator bool() const { return static_cast<bool>(handle_); }
  // Hands the coroutine over (to the scheduler).
  Handle Release() { return std::exchange(handle_, {}); }

  // co_await Routine inside a routine: runs it as a nested routine of the same owner.
  struct NestedAwaiter {
    Handle child;
    std::shared_ptr<RoutineState> started;
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}
  };
  NestedAwaiter operator co_await() && { return NestedAwaiter{Release(), nullptr}; }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// ---------------------------------------------------------------- handles

// Names a started routine. Empty (false) for a routine that could not start.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const;
  explicit operator bool() const { return !state_.expired(); }
  friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
    return !a.state_.owner_before(b.state_) && !b.state_.owner_before(a.state_);
  }
  const std::weak_ptr<RoutineState>& State() const { return state_; }

  struct Awaiter {
    std::weak_ptr<RoutineState> target;
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  std::weak_ptr<RoutineState> state_;
};

// ---------------------------------------------------------------- waits

enum class WaitKind { None, Frames, ScaledSeconds, RealSeconds, EndOfFrame, Until, Routine };

struct WaitSpec {
  WaitKind kind = WaitKind::None;
  long long frame = 0;              // Frames / EndOfFrame: the frame to resume in; others: the earliest frame
  double target = 0.0;              // seconds waits
  std::function<bool()> predicate;  // Until (true = resume)
  std::weak_ptr<RoutineState> other;
};

namespace detail {
void SetWait(std::coroutine_handle<Routine::promise_type> h, WaitSpec spec);
long long CurrentFrame();
double CurrentScaledTime();
double CurrentRealTime();
bool InEndOfFramePhase();
}  // namespace detail

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::SetWait(h, {WaitKind::Frames, detail::CurrentFrame() + 1, 0.0, {}, {}});
  }
  void await_resume() const noexcept {}
};

struct WaitFrames {
  int frames = 1;
  explicit WaitFrames(int n) : frames(n) {}
  bool await_ready() const noexcept { return frames <= 0; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::SetWait(h, {WaitKind::Frames, detail::CurrentFrame() + frames, 0.0, {}, {}});
  }
  void await_resume() const noexcept {}
};

struct WaitForSeconds {
  float seconds = 0.0f;
  explicit WaitForSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::SetWait(h, {WaitKind::ScaledSeconds,
                        detail::CurrentFrame() + 1,
                        detail::CurrentScaledTime() + static_cast<double>(seconds),
                        {},
                        {}});
  }
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  float seconds = 0.0f;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::SetWait(h, {WaitKind::RealSeconds,
                        detail::CurrentFrame() + 1,
                        detail::CurrentRealTime() + static_cast<double>(seconds),
                        {},
                        {}});
  }
  void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    // Asked for during the end-of-frame phase itself, it means the next frame's end.
    const long long f = detail::CurrentFrame() + (detail::InEndOfFramePhase() ? 1 : 0);
    detail::SetWait(h, {WaitKind::EndOfFrame, f, 0.0, {}, {}});
  }
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const noexcept { return !predicate; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    detail::SetWait(h, {WaitKind::Until, detail::CurrentFrame() + 1, 0.0, std::move(predicate), {}});
  }
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> predicate;
  explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const noexcept { return !predicate; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    auto p = std::move(predicate);
    detail::SetWait(h, {WaitKind::Until, detail::CurrentFrame() + 1, 0.0, [p] { return !p(); }, {}});
  }
  void await_resume() const noexcept {}
};

// ---------------------------------------------------------------- the scheduler

enum class RoutinePhase { Update, EndOfFrame };

// Owner identity: the component pointer plus its life token (a routine whose owner is gone is
// dropped without being resumed).
struct RoutineOwner {
  const void* key = nullptr;
  std::weak_ptr<const void> life;
  std::string ownerName;  // for log lines
};

class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the first segment now; returns a handle that reads as not running once it ended.
  RoutineHandle Start(RoutineOwner owner, std::string name, Routine routine);

  bool Stop(const RoutineHandle& handle);
  // Stops every routine of the owner started under the name; returns how many.
  int StopByName(const void* ownerKey, const std::string& name);
  int StopAll(const void* ownerKey);
  int CountFor(const void* ownerKey) const;
  int Count() const;

  void RunPhase(RoutinePhase phase);
  RoutinePhase CurrentPhase() const { return phase_; }
  // Destroys every routine (engine shutdown).
  void Clear();

  // The scheduler the waits talk to: the one that is running a routine step.
  static RoutineScheduler* Active();

 private:
  friend struct Routine::NestedAwaiter;
  friend class RoutineHandle;
  std::shared_ptr<RoutineState> Create(RoutineOwner owner, std::string name, Routine::Handle h,
                                       RoutineState* parent);
  // Resumes one routine and settles what follows (end, self-stop, waiting parents).
  void Resume(const std::shared_ptr<RoutineState>& s);
  void Finish(const std::shared_ptr<RoutineState>& s);
  void Kill(const std::shared_ptr<RoutineState>& s);
  bool Ready(RoutineState& s, RoutinePhase phase) const;
  void Compact();
  void Forget(RoutineState& s);

  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::unordered_map<const void*, int> ownerCounts_;
  RoutinePhase phase_ = RoutinePhase::Update;
  bool inEndOfFrame_ = false;
  bool inRun_ = false;
};

}  // namespace eng
