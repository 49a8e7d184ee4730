/*
 * Plays tweens and sequences. TweenCore::Goto turns a time since creation into a count of finished
 * loops, a time within the loop and a direction, then renders and fires callbacks. A sequence is
 * itself a core: its RenderTime calls Goto on its children, so nesting works by recursion. Tween
 * and Sequence are weak handles that lock the core for each call and do nothing once it is gone.
 * User callbacks may kill the tween they belong to, so killed is checked again after them.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/log/log.h"
#include "platform/tween/sequence_core.h"
#include "platform/tween/tween_manager.h"

namespace eng {

namespace detail {
void SafeTweenCall(const std::function<void()>& fn, const char* what) {
  if (!fn) return;
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Exception(fmt::format("Tween {0}", what), e);
  } catch (...) {
    Log::Exception(fmt::format("Tween {0}", what), "unknown exception");
  }
}
}  // namespace detail

// ---------------------------------------------------------------- core

double TweenCore::TotalDuration() const {
  // Infinity leaves the clamp in Goto without an upper bound.
  if (loops < 0) return std::numeric_limits<double>::infinity();
  // The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops make 6.5.
  return delay + duration * std::max(1, loops);
}

float TweenCore::Fraction(double cycleTime) const {
  // Catches a zero duration before the division, and skips the easing so the end is exactly 1.
  if (duration <= 0.0 || cycleTime >= duration) return 1.0f;
  const float raw = static_cast<float>(std::max(0.0, cycleTime) / duration);
  return easeApplies ? EaseEvaluate(ease, raw) : raw;
}

void TweenCore::Rewind() {
  // started stays set, so a replay neither captures the start value again nor repeats OnStart.
  completed = false;
  completedLoops = 0;
  position = 0.0;
}

void TweenCore::Goto(double t) {
  if (killed) return;
  const double total = TotalDuration();
  t = std::clamp(t, 0.0, total);
  position = t;
  // During the delay only position moves; nothing is captured or rendered.
  if (t < delay) return;
  if (!started) {
    // Set before the callback so that a nested Goto, such as Complete() called from OnStart, does
    // not start the tween twice. Capture runs first, so OnStart cannot affect the start value that
    // is read.
    started = true;
    Capture();
    detail::SafeTweenCall(onStart, "OnStart");
    if (killed) return;
  }
  const double active = t - delay;
  const int cycles = std::max(1, loops);
  // The 1e-9 absorbs rounding that would leave the last loop just short of its end. A zero
  // duration always finishes here, which also protects the division further down.
  if (duration <= 0.0 || (loops >= 0 && active >= duration * cycles - 1e-9)) {
    const int last = cycles - 1;
    // A Yoyo tween with an even number of loops ends where it began: with 2 loops, last is 1 and
    // the render runs backward to fraction 0.
    const bool forward = !(loopType == LoopType::Yoyo && last % 2 == 1);
    RenderTime(duration, forward);
    // A sequence keeps calling Goto on children that are past their end; they hold their final
    // value without repeating callbacks.
    if (completed) return;
    // Catches up on loops skipped by a large step, so OnStepComplete still runs once for each.
    while (completedLoops < cycles && !killed) {
      ++completedLoops;
      detail::SafeTweenCall(onStepComplete, "OnStepComplete");
    }
    if (killed) return;
    detail::SafeTweenCall(onUpdate, "OnUpdate");
    if (killed) return;
    completed = true;
    detail::SafeTweenCall(onComplete, "OnComplete");
    return;
  }
  // With active = 5 and duration = 2, k is 2 and local is 1: two loops are done and the third is
  // halfway, forward again under Yoyo.
  const long long k = static_cast<long long>(std::floor(active / duration));
  while (completedLoops < k && !killed) {
    // Each finished loop is seen at its exact end before the next one starts.
    RenderTime(duration, !(loopType == LoopType::Yoyo && completedLoops % 2 == 1));
    ++completedLoops;
    detail::SafeTweenCall(onStepComplete, "OnStepComplete");
    OnNewLoop();
  }
  if (killed) return;
  const double local = active - static_cast<double>(k) * duration;
  const bool forward = !(loopType == LoopType::Yoyo && k % 2 == 1);
  RenderTime(local, forward);
  detail::SafeTweenCall(onUpdate, "OnUpdate");
}

// ---------------------------------------------------------------- handle

bool Tween::IsActive() const {
  auto c = core_.lock();
  return c && !c->killed && !c->completed && !c->TargetGone();
}
bool Tween::IsPlaying() const {
  auto c = core_.lock();
  return IsActive() && !c->paused;
}
bool Tween::IsComplete() const {
  auto c = core_.lock();
  return c && c->completed;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto c = core_.lock()) c->ease = ease;
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  // With 0.0f as the first argument, std::max also turns NaN into 0. Set the delay before placing
  // the tween in a sequence: Insert measures the length then, and later items do not move.
  if (auto c = core_.lock()) c->delay = std::max(0.0f, seconds);
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto c = core_.lock()) {
    // Any negative count means endless, and 0 is raised to one loop.
    c->loops = loops < 0 ? -1 : std::max(1, loops);
    c->loopType = type;
  }
  return *this;
}
Tween& Tween::SetUnscaledTime(bool unscaled) {
  if (auto c = core_.lock()) c->unscaled = unscaled;
  return *this;
}
Tween& Tween::SetId(std::string id) {
  if (auto c = core_.lock()) c->id = std::move(id);
  return *this;
}
Tween& Tween::OnStart(std::function<void()> fn) {
  if (auto c = core_.lock()) c->onStart = std::move(fn);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (auto c = core_.lock()) c->onUpdate = std::move(fn);
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
  if (auto c = core_.lock()) c->onStepComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  if (auto c = core_.lock()) c->onComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
  if (auto c = core_.lock()) c->onKill = std::move(fn);
  return *this;
}

void Tween::Pause() {
  if (auto c = core_.lock()) c->paused = true;
}
void Tween::Play() {
  if (auto c = core_.lock()) c->paused = false;
}

void Tween::Complete() {
  auto c = core_.lock();
  if (!c || c->killed || c->completed || c->TargetGone() || c->loops < 0) return;
  // Runs the finishing path of Goto, so callbacks still due fire during this call, even on a
  // paused tween.
  c->Goto(c->TotalDuration());
}

void Tween::Kill(bool complete) {
  auto c = core_.lock();
  if (!c || c->killed) return;
  if (complete && !c->TargetGone()) Complete();
  // OnComplete may have killed the tween itself; without this check OnKill would run twice.
  if (c->killed) return;
  // Set before the callback so that a Kill() from inside OnKill returns at once.
  c->killed = true;
  if (!c->TargetGone()) detail::SafeTweenCall(c->onKill, "OnKill");
}

float Tween::Duration(bool includeLoops) const {
  auto c = core_.lock();
  if (!c) return 0.0f;
  return static_cast<float>(includeLoops ? c->TotalDuration() : c->duration);
}
float Tween::Elapsed() const {
  auto c = core_.lock();
  return c ? static_cast<float>(c->position) : 0.0f;
}

// ---------------------------------------------------------------- sequence

void SequenceCore::Recompute() {
  double end = 0.0;
  for (auto& it : items) end = std::max(end, it.start + it.tween->TotalDuration());
  for (auto& cb : callbacks) end = std::max(end, cb.at);
  // timelineEnd keeps a trailing interval that no item covers: a 1 s tween followed by
  // AppendInterval(0.5) lasts 1.5.
  end = std::max(end, timelineEnd);
  duration = end;
}

void SequenceCore::RenderTime(double cycleTime, bool forward) {
  // A backward Yoyo loop mirrors the timeline: with duration 3, cycle time 1 shows time 2.
  const double time = forward ? cycleTime : duration - cycleTime;
  for (auto& it : items) {
    TweenCore& t = *it.tween;
    if (t.killed || t.TargetGone()) continue;
    const double local = time - it.start;
    // A child not yet reached is left alone, so its start value is read only when the timeline
    // gets there. One that has already started goes back to its time 0.
    if (local < 0.0 && !t.started) continue;
    t.Goto(std::clamp(local, 0.0, t.TotalDuration()));
  }
  // Callbacks fire only going forward. Those due in the same step run in the order they were
  // added, not by their times.
  if (forward) {
    for (auto& cb : callbacks)
      if (cb.at > lastTime && cb.at <= time + 1e-9) detail::SafeTweenCall(cb.fn, "sequence callback");
    lastTime = time;
  }
}

void SequenceCore::OnNewLoop() {
  // Below zero, so that a callback placed at 0 fires again in the new loop.
  lastTime = -1.0;
  for (auto& it : items) it.tween->Rewind();
}

void SequenceCore::Rewind() {
  TweenCore::Rewind();
  OnNewLoop();
}

namespace {
// The caller's hold keeps the core alive while the raw pointer is in use. An expired handle or a
// core that is not a sequence gives null.
SequenceCore* AsSequence(const std::weak_ptr<TweenCore>& w, std::shared_ptr<TweenCore>& hold) {
  hold = w.lock();
  return dynamic_cast<SequenceCore*>(hold.get());
}
}  // namespace

Sequence& Sequence::Insert(float at, const Tween& t) {
  std::shared_ptr<TweenCore> hold;
  SequenceCore* s = AsSequence(core_, hold);
  TweenManager* m = TweenManager::Get();
  if (!s || !m) return *this;
  std::shared_ptr<TweenCore> child = m->Adopt(t.Core());
  if (!child) return *this;
  // An endless child would make the whole timeline infinitely long.
  if (child->loops < 0) {
    Log::Warning("Sequence: an endless tween plays once inside a sequence");
    child->loops = 1;
  }
  s->items.push_back({child, std::max(0.0, static_cast<double>(at))});
  s->lastStart = std::max(0.0, static_cast<double>(at));
  // Inserting inside the timeline never shortens it: with an end of 2, a 1 s tween at 0.5 leaves
  // it at 2.
  s->timelineEnd = std::max(s->timelineEnd, s->lastStart + child->TotalDuration());
  s->Recompute();
  return *this;
}

Sequence& Sequence::Append(const Tween& t) {
  std::shared_ptr<TweenCore> hold;
  SequenceCore* s = AsSequence(core_, hold);
  if (!s) return *this;
  return Insert(static_cast<float>(s->timelineEnd), t);
}

Sequence& Sequence::Join(const Tween& t) {
  std::shared_ptr<TweenCore> hold;
  SequenceCore* s = AsSequence(core_, hold);
  if (!s) return *this;
  const double start = s->lastStart;
  Insert(static_cast<float>(start), t);
  // Insert stored the start after a trip through float; restoring the double keeps later joins
  // from picking up rounding.
  s->lastStart = start;
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  std::shared_ptr<TweenCore> hold;
  if (SequenceCore* s = AsSequence(core_, hold)) {
    // lastStart stays put, so a Join after the interval still lines up with the last tween placed.
    s->timelineEnd += std::max(0.0f, seconds);
    s->Recompute();
  }
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  std::shared_ptr<TweenCore> hold;
  if (SequenceCore* s = AsSequence(core_, hold)) {
    const double d = std::max(0.0f, seconds);
    for (auto& it : s->items) it.start += d;
    for (auto& cb : s->callbacks) cb.at += d;
    // Both markers shift with the contents, or later Join and Append calls would land too early.
    s->lastStart += d;
    s->timelineEnd += d;
    s->Recompute();
  }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  std::shared_ptr<TweenCore> hold;
  if (SequenceCore* s = AsSequence(core_, hold))
    InsertCallback(static_cast<float>(s->timelineEnd), std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  std::shared_ptr<TweenCore> hold;
  if (SequenceCore* s = AsSequence(core_, hold)) {
    // timelineEnd is not moved, so a later Append ignores this callback, even though Recompute may
    // lengthen the sequence to reach it.
    s->callbacks.push_back({std::max(0.0, static_cast<double>(at)), std::move(fn)});
    s->Recompute();
  }
  return *this;
}

}  // namespace eng
