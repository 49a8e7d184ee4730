/*
 * Plays one clip at a time on the owning object. Play picks the clip and shows its pose at once;
 * Advance then moves the time, fires the events passed and samples the clip. For looping clips the
 * stored time keeps growing and is folded into the clip only when sampling.
 */
#include "platform/render/animator.h"

#include <cmath>
#include <exception>

#include "platform/log/log.h"
#include "platform/render/math_util.h"
#include "platform/render/render_world.h"
#include "platform/scene/game_object.h"

namespace eng {

void Animator::AddClip(std::shared_ptr<AnimationClip> clip) {
  if (!clip) {
    Log::Error("Animator on \"{0}\": null clip ignored", GetName());
    return;
  }
  const std::string n = clip->name;
  clips_[n] = std::move(clip);
}

std::shared_ptr<AnimationClip> Animator::GetClip(const std::string& name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

float Animator::ClipTimeAt(float t) const {
  const float len = current_->GetLength();
  // Callers must have a current clip. An empty length returns here, before it can serve as a
  // wrapping period.
  if (len <= 0.0f) return 0.0f;
  switch (current_->wrap) {
    case ClipWrap::Once:
      return Clamp(t, 0.0f, len);
    case ClipWrap::Loop:
      return Repeat(t, len);
    case ClipWrap::PingPong:
      return PingPong(t, len);
  }
  return t;
}

void Animator::Play(const std::string& name, float normalizedTime) {
  auto it = clips_.find(name);
  if (it == clips_.end()) {
    Log::Warning("Animator on \"{0}\": no clip \"{1}\"", GetName(), name);
    return;
  }
  current_ = it->second;
  time_ = normalizedTime * current_->GetLength();
  playing_ = true;
  if (GetGameObject()) current_->Sample(*GetGameObject(), ClipTimeAt(time_));
}

void Animator::Stop() { playing_ = false; }

float Animator::GetNormalizedTime() const {
  // Not limited to 1 for repeating clips: time 5 in a 2 second Loop clip gives 2.5.
  if (!current_ || current_->GetLength() <= 0.0f) return 0.0f;
  return time_ / current_->GetLength();
}

float Animator::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

int Animator::GetInteger(const std::string& name) const {
  auto it = ints_.find(name);
  return it == ints_.end() ? 0 : it->second;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

void Animator::SetTrigger(const std::string& name) {
  auto it = triggerClips_.find(name);
  if (it != triggerClips_.end()) {
    // A trigger tied to a clip is never stored, even when Play finds no clip of that name.
    Play(it->second);
    return;  // consumed
  }
  triggers_[name] = true;
}

void Animator::FireEvents(float from, float to) {
  if (!GetGameObject()) return;
  for (const AnimationEvent& e : current_->events) {
    // Open at the start and closed at the end, so adjoining steps do not fire an event on their
    // border twice.
    if (e.time > from && e.time <= to) {
      try {
        GetGameObject()->SendMessage(e.message);
      } catch (const std::exception& ex) {
        Log::Exception("Animator event " + e.message, ex);
      }
    }
  }
}

void Animator::Advance(float seconds) {
  if (!playing_ || !current_ || !GetGameObject()) return;
  const float len = current_->GetLength();
  // The parameter sets the position directly: 0.25 on a 4 second clip shows second 1. No events
  // fire, and playback does not end by itself.
  if (!current_->timeParameter.empty()) {
    time_ = Clamp01(GetFloat(current_->timeParameter)) * len;
    current_->Sample(*GetGameObject(), time_);
    return;
  }
  const float before = time_;
  time_ += seconds * speed;
  if (current_->wrap == ClipWrap::Once) {
    FireEvents(before <= 0.0f ? -1.0f : before, std::min(time_, len));  // events at 0 fire too
    // Sampled before playback ends, so the final pose is written even when the step overshoots.
    current_->Sample(*GetGameObject(), ClipTimeAt(time_));
    if (time_ >= len) {
      time_ = len;
      playing_ = false;
    }
    return;
  }
  if (len > 0.0f) {
    // Events of every cycle passed in this step, in clip time.
    float from = before;
    while (from < time_) {
      // One pass per cycle touched. With length 1, a step from 0.9 to 1.2 fires (0.9, 1.0], then
      // the next cycle up to 0.2. The tiny offset at a cycle's start lets events at 0 pass the
      // open lower bound.
      const float cycleStart = std::floor(from / len) * len;
      const float to = std::min(time_, cycleStart + len);
      FireEvents(from - cycleStart - (from == cycleStart ? 1e-9f : 0.0f), to - cycleStart);
      from = to;
    }
  }
  current_->Sample(*GetGameObject(), ClipTimeAt(time_));
}

void Animator::OnEnable() {
  if (RenderWorld* w = RenderWorld::Current()) w->Add(this);
  // Runs on each enable, so a default clip replaces the playback left from before; without one,
  // that playback carries on.
  if (!defaultClip.empty()) Play(defaultClip);
}

void Animator::OnDisable() {
  if (RenderWorld* w = RenderWorld::Existing()) w->Remove(this);
}

}  // namespace eng
