#pragma once
// Tweens: a value moved from its start to an end over a duration, with an easing, a delay,
// loops, scaled or unscaled time and callbacks; sequences place tweens on a timeline.
// Make them with the factories in tweens.h; configure through the returned handle:
//
//   eng::Tweens::MoveLocal(t, {0, 2, 0}, 0.3f).SetEase(eng::Ease::OutBack).OnComplete([] { ... });
//
// Handles are weak: once a tween has completed or been killed, calls on its handle do nothing.
// A tween linked to a target (every transform helper links to its transform) dies silently,
// with no callback, as soon as the target is destroyed. Tweens advance in the engine's tween
// phase, after Update and the routines; the start value is read when the delay has passed.
// Exceptions escaping a callback are logged; the tween goes on.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/ease.h"

namespace eng {

enum class LoopType { Restart, Yoyo };

class TweenManager;

// The state of one tween. Subclasses read start values (Capture) and write the value at an
// eased fraction (Render). Not for direct use.
struct TweenCore {
  virtual ~TweenCore() = default;

  // ------------------------------------------------------------ configuration
  double duration = 0.0;
  double delay = 0.0;
  Ease ease = Ease::Linear;  // a tween with no easing named is linear
  int loops = 1;             // -1: forever
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool easeApplies = true;  // punch and shake run on raw progress
  const void* targetKey = nullptr;
  std::weak_ptr<const void> targetLife;
  bool linked = false;
  std::string id;
  std::function<void()> onStart, onUpdate, onComplete, onKill, onStepComplete;

  // ------------------------------------------------------------ state
  double position = 0.0;  // seconds since creation, delay included
  bool started = false;
  bool completed = false;
  bool killed = false;
  bool paused = false;
  bool inSequence = false;
  int completedLoops = 0;

  double CycleDuration() const { return duration; }
  // Delay plus every loop; infinite for endless loops.
  double TotalDuration() const;
  bool TargetGone() const { return linked && targetLife.expired(); }
  // Moves to `t` seconds since creation and renders there; fires callbacks going forward.
  void Goto(double t);
  // Back to the beginning of a loop of an enclosing sequence.
  virtual void Rewind();
  // A new loop begins (sequences rewind their tweens).
  virtual void OnNewLoop() {}

  virtual void Capture() {}
  // `fraction` is the eased (or raw) progress in the current loop, 0..1, with 1 exact.
  virtual void Render(float fraction) {}
  // Sequences render by time instead.
  virtual void RenderTime(double cycleTime, bool forward) {
    Render(Fraction(forward ? cycleTime : duration - cycleTime));
  }
  float Fraction(double cycleTime) const;
};

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

  // True while the tween exists (not completed, not killed, target alive).
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  explicit operator bool() const { return IsActive(); }

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // loops: number of cycles (-1 forever).
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // True: unscaled time (runs while the time scale is 0).
  Tween& SetUnscaledTime(bool unscaled = true);
  // Links the tween to an object's life (anything with LifeToken()) and names it for Kill.
  template <class T>
  Tween& SetTarget(const T* target) {
    if (auto c = core_.lock(); c && target) {
      c->targetKey = target;
      c->targetLife = target->LifeToken();
      c->linked = true;
    }
    return *this;
  }
  // A key for Kill(key) without a life link.
  Tween& SetId(std::string id);
  Tween& OnStart(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  // Each completed loop.
  Tween& OnStepComplete(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);
  // On Kill (also after completion), never when the target died.
  Tween& OnKill(std::function<void()> fn);

  void Pause();
  void Play();
  // Ends now: complete=true jumps to the end value and runs OnComplete first.
  void Kill(bool complete = false);
  // Jumps to the end and completes (endless loops: to the end of the current loop).
  void Complete();
  float Duration(bool includeLoops = true) const;
  float Elapsed() const;

  const std::weak_ptr<TweenCore>& Core() const { return core_; }

 protected:
  std::weak_ptr<TweenCore> core_;
};

// A timeline of tweens, intervals and callbacks. A tween placed in a sequence is played by it
// (its own delay counts inside its slot; endless loops are played once).
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::weak_ptr<TweenCore> core) : Tween(std::move(core)) {}

  // After everything so far.
  Sequence& Append(const Tween& t);
  // At the start of the last appended tween (or at 0).
  Sequence& Join(const Tween& t);
  Sequence& Insert(float atSeconds, const Tween& t);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float atSeconds, std::function<void()> fn);
};

}  // namespace eng
