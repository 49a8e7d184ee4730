/*
 * Builds tween cores, gives them to the current engine's TweenManager and returns handles that
 * hold them weakly. Value tweens read their start through a getter in Capture and write a blend
 * through a setter in Render; most transform helpers are value tweens whose lambdas reach the
 * transform through a Ref. Punch and shake instead add a fading offset to a captured pose. Without
 * an engine the new core is dropped and the caller gets an empty handle, while the control
 * functions report 0 or false.
 */
#include "platform/tween/tweens.h"

#include <cmath>
#include <numbers>

#include "platform/log/log.h"
#include "platform/scene/ref.h"
#include "platform/time/random.h"
#include "platform/tween/sequence_core.h"
#include "platform/tween/tween_manager.h"

namespace eng {
namespace {

// ---------------------------------------------------------------- value tweens

template <class V>
V Blend(const V& a, const V& b, float f) {
  // Linear: from 2 to 10 at f 0.25 gives 2 + 8 * 0.25 = 4.
  return a + (b - a) * f;
}
// Adding quaternions component by component would not turn at an even rate, so rotations use
// slerp; normalizing keeps rounding from making the result drift off unit length.
template <>
glm::quat Blend(const glm::quat& a, const glm::quat& b, float f) {
  return glm::normalize(glm::slerp(a, b, f));  // the shorter way round
}

// Without a getter the start stays at its initial V{}; without a setter Render does nothing,
// though the tween still runs its time.
template <class V>
struct ValueCore : TweenCore {
  std::function<V()> get;
  std::function<void(const V&)> set;
  V from{};
  V to{};
  void Capture() override {
    if (get) from = get();
  }
  void Render(float f) override {
    if (!set) return;
    // The ends skip Blend because its rounding can miss them: with floats, from 1e8 to 1 at f 1
    // the difference rounds to -1e8 and the sum is 0, not 1.
    if (f >= 1.0f) {
      set(to);  // exactly the end value
    } else if (f == 0.0f) {
      set(from);
    } else {
      set(Blend(from, to, f));
    }
  }
};

template <class V>
Tween Launch(std::shared_ptr<TweenCore> core) {
  TweenManager* m = TweenManager::Get();
  if (!m) return Tween();
  // Taken before the move, which empties core. The manager's list then holds the ownership, and
  // the returned handle does not keep the tween alive.
  std::weak_ptr<TweenCore> weak = core;
  m->Add(std::move(core));
  return Tween(weak);
}

template <class V>
Tween MakeValue(std::function<V()> get, std::function<void(const V&)> set, const V& to, float duration) {
  auto core = std::make_shared<ValueCore<V>>();
  core->get = std::move(get);
  core->set = std::move(set);
  core->to = to;
  // The order of arguments matters: std::max returns the first one when the comparison is false,
  // so a NaN duration becomes 0 just as a negative one does.
  core->duration = std::max(0.0f, duration);
  return Launch<V>(core);
}

// The name in what goes into the log line, so the message points to the public helper that was
// called with null.
bool CheckTarget(const Transform* t, const char* what) {
  if (t) return true;
  Log::Error("Tweens::{0}: no transform given; no tween made", what);
  return false;
}

// Wraps get and set so that the transform is looked up through the Ref at each call: once it is
// gone, a read yields V{} and a write is skipped, and no stale pointer is used. SetTarget comes
// last because it works on the finished handle; Kill by target relies on that link.
template <class V, class Get, class Set>
Tween TransformValue(Transform* t, const char* what, Get get, Set set, const V& to, float duration) {
  if (!CheckTarget(t, what)) return Tween();
  Ref<Transform> ref(t);
  Tween tw = MakeValue<V>(
      [ref, get]() -> V {
        Transform* p = ref.Get();
        return p ? get(p) : V{};
      },
      [ref, set](const V& v) {
        if (Transform* p = ref.Get()) set(p, v);
      },
      to, duration);
  tw.SetTarget(t);
  return tw;
}

// ---------------------------------------------------------------- punch and shake

enum class Channel { Position, Scale, Rotation };

// Rotation returns zero as a filler, since Apply works from originRotation for that channel and
// does not use origin.
glm::vec3 Read(const Transform* t, Channel c) {
  switch (c) {
    case Channel::Position:
      return t->GetLocalPosition();
    case Channel::Scale:
      return t->GetLocalScale();
    case Channel::Rotation:
      return glm::vec3(0.0f);
  }
  return glm::vec3(0.0f);
}

// Common base of punch and shake. Each write starts from the pose stored by Capture, not from the
// current one, so offsets do not pile up from frame to frame; other writes to the same channel are
// overwritten while it runs. Easing is switched off because the subclasses shape the motion over
// time themselves.
struct OffsetCore : TweenCore {
  Ref<Transform> target;
  Channel channel = Channel::Position;
  glm::vec3 origin{0.0f};
  glm::quat originRotation{1, 0, 0, 0};
  OffsetCore() { easeApplies = false; }
  void Capture() override {
    if (Transform* t = target.Get()) {
      origin = Read(t, channel);
      originRotation = t->GetLocalRotation();
    }
  }
  void Apply(const glm::vec3& offset, bool atEnd) {
    Transform* t = target.Get();
    if (!t) return;
    switch (channel) {
      case Channel::Position:
        t->SetLocalPosition(atEnd ? origin : origin + offset);
        break;
      case Channel::Scale:
        t->SetLocalScale(atEnd ? origin : origin + offset);
        break;
      case Channel::Rotation:
        // The offset is multiplied on the right, so it turns about the object's own axes as they
        // stood at the start.
        t->SetLocalRotation(atEnd ? originRotation : originRotation * Transform::EulerToQuat(offset));
        break;
    }
  }
};

struct PunchCore : OffsetCore {
  glm::vec3 punch{0.0f};
  int vibrato = 10;
  float elasticity = 1.0f;
  void Render(float f) override {
    if (f >= 1.0f) {
      Apply({}, true);
      return;
    }
    // The sine crosses zero every 1/vibrato of the duration and 1 - f shrinks the swings. With
    // vibrato 10 and elasticity 0.5, f 0.05 gives 0.95 of punch, and f 0.15 gives -0.85 * 0.5 =
    // -0.425 of it. Elasticity 0 removes the swings to the far side.
    float s = std::sin(f * static_cast<float>(vibrato) * std::numbers::pi_v<float>);
    if (s < 0.0f) s *= elasticity;
    Apply(punch * ((1.0f - f) * s), false);
  }
};

struct ShakeCore : OffsetCore {
  glm::vec3 strength{0.0f};
  int vibrato = 10;
  int lastStep = -1;
  glm::vec3 direction{0.0f};
  void Render(float f) override {
    if (f >= 1.0f) {
      Apply({}, true);
      return;
    }
    // Cuts the duration into vibrato equal slots and draws one random direction per slot; within a
    // slot only the strength fades. With vibrato 10, f 0.25 falls in slot 2, and strength 4 with a
    // drawn 0.5 gives 4 * 0.5 * 0.75 = 1.5. Since lastStep starts at -1, the first render draws
    // too. Directions are not stored, so going back to an earlier slot draws a new one.
    const int step = static_cast<int>(f * static_cast<float>(std::max(1, vibrato)));
    if (step != lastStep) {
      lastStep = step;
      direction = {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    }
    Apply(strength * direction * (1.0f - f), false);
  }
};

// The target and channel are set before Launch because Capture reads both, and once launched the
// core is in the manager's hands.
template <class Core>
Tween LaunchOffset(Transform* t, const char* what, std::shared_ptr<Core> core, Channel channel,
                   float duration) {
  if (!CheckTarget(t, what)) return Tween();
  core->target = Ref<Transform>(t);
  core->channel = channel;
  core->duration = std::max(0.0f, duration);
  Tween tw = Launch<int>(core);
  tw.SetTarget(t);
  return tw;
}

Tween Punch(Transform* t, const char* what, Channel ch, const glm::vec3& punch, float duration, int vibrato,
            float elasticity) {
  auto core = std::make_shared<PunchCore>();
  core->punch = punch;
  // A vibrato of 0 would hold the sine at 0 and show no motion, and a negative one would reverse
  // the punch, so both become 1.
  core->vibrato = std::max(1, vibrato);
  core->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  return LaunchOffset(t, what, core, ch, duration);
}

Tween Shake(Transform* t, const char* what, Channel ch, const glm::vec3& strength, float duration,
            int vibrato) {
  auto core = std::make_shared<ShakeCore>();
  core->strength = strength;
  core->vibrato = std::max(1, vibrato);
  return LaunchOffset(t, what, core, ch, duration);
}

}  // namespace

// ---------------------------------------------------------------- values

Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
  // The wrapper is never empty, even around an empty setter, so the test in ValueCore::Render
  // cannot catch that case and the wrapper needs its own.
  return MakeValue<float>(
      std::move(get),
      [s = std::move(set)](const float& v) {
        if (s) s(v);
      },
      to, duration);
}
Tween Tweens::To(std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set,
                 const glm::vec3& to, float duration) {
  return MakeValue<glm::vec3>(std::move(get), std::move(set), to, duration);
}
Tween Tweens::To(std::function<glm::quat()> get, std::function<void(const glm::quat&)> set,
                 const glm::quat& to, float duration) {
  return MakeValue<glm::quat>(std::move(get), std::move(set), to, duration);
}
Tween Tweens::ToColor(std::function<TweenColor()> get, std::function<void(const TweenColor&)> set,
                      const TweenColor& to, float duration) {
  return MakeValue<TweenColor>(std::move(get), std::move(set), to, duration);
}

// ---------------------------------------------------------------- transforms

Tween Tweens::MoveLocal(Transform* t, const glm::vec3& to, float d) {
  return TransformValue<glm::vec3>(
      t, "MoveLocal", [](Transform* p) { return p->GetLocalPosition(); },
      [](Transform* p, const glm::vec3& v) { p->SetLocalPosition(v); }, to, d);
}

namespace {
// The setter reads the position afresh and replaces one component, so an X and a Y tween can run
// on one transform without undoing each other. MoveLocal writes all three and would override them.
Tween LocalAxis(Transform* t, int axis, float to, float d, const char* what) {
  return TransformValue<float>(
      t, what, [axis](Transform* p) { return p->GetLocalPosition()[axis]; },
      [axis](Transform* p, const float& v) {
        glm::vec3 pos = p->GetLocalPosition();
        pos[axis] = v;
        p->SetLocalPosition(pos);
      },
      to, d);
}
// Under a rotated parent, a write to one world axis can change several local components, so a
// world and a local axis tween on the same transform may disturb each other.
Tween WorldAxis(Transform* t, int axis, float to, float d, const char* what) {
  return TransformValue<float>(
      t, what, [axis](Transform* p) { return p->GetPosition()[axis]; },
      [axis](Transform* p, const float& v) {
        glm::vec3 pos = p->GetPosition();
        pos[axis] = v;
        p->SetPosition(pos);
      },
      to, d);
}
}  // namespace

Tween Tweens::MoveLocalX(Transform* t, float to, float d) { return LocalAxis(t, 0, to, d, "MoveLocalX"); }
Tween Tweens::MoveLocalY(Transform* t, float to, float d) { return LocalAxis(t, 1, to, d, "MoveLocalY"); }
Tween Tweens::MoveLocalZ(Transform* t, float to, float d) { return LocalAxis(t, 2, to, d, "MoveLocalZ"); }
Tween Tweens::MoveWorldX(Transform* t, float to, float d) { return WorldAxis(t, 0, to, d, "MoveWorldX"); }
Tween Tweens::MoveWorldY(Transform* t, float to, float d) { return WorldAxis(t, 1, to, d, "MoveWorldY"); }
Tween Tweens::MoveWorldZ(Transform* t, float to, float d) { return WorldAxis(t, 2, to, d, "MoveWorldZ"); }

Tween Tweens::MoveWorld(Transform* t, const glm::vec3& to, float d) {
  return TransformValue<glm::vec3>(
      t, "MoveWorld", [](Transform* p) { return p->GetPosition(); },
      [](Transform* p, const glm::vec3& v) { p->SetPosition(v); }, to, d);
}

Tween Tweens::ScaleLocal(Transform* t, const glm::vec3& to, float d) {
  return TransformValue<glm::vec3>(
      t, "ScaleLocal", [](Transform* p) { return p->GetLocalScale(); },
      [](Transform* p, const glm::vec3& v) { p->SetLocalScale(v); }, to, d);
}
Tween Tweens::ScaleLocal(Transform* t, float to, float d) { return ScaleLocal(t, glm::vec3(to), d); }

Tween Tweens::RotateLocal(Transform* t, const glm::quat& to, float d) {
  return TransformValue<glm::quat>(
      t, "RotateLocal", [](Transform* p) { return p->GetLocalRotation(); },
      [](Transform* p, const glm::quat& v) { p->SetLocalRotation(v); }, to, d);
}
// The angles become a quaternion before the tween starts, so only the final orientation counts:
// from 0, a target of 270 degrees about one axis turns 90 degrees the other way, and 360 makes no
// full turn.
Tween Tweens::RotateLocal(Transform* t, const glm::vec3& e, float d) {
  return RotateLocal(t, Transform::EulerToQuat(e), d);
}
Tween Tweens::RotateWorld(Transform* t, const glm::quat& to, float d) {
  return TransformValue<glm::quat>(
      t, "RotateWorld", [](Transform* p) { return p->GetRotation(); },
      [](Transform* p, const glm::quat& v) { p->SetRotation(v); }, to, d);
}
Tween Tweens::RotateWorld(Transform* t, const glm::vec3& e, float d) {
  return RotateWorld(t, Transform::EulerToQuat(e), d);
}

Tween Tweens::PunchScale(Transform* t, const glm::vec3& punch, float d, int vibrato, float elasticity) {
  return Punch(t, "PunchScale", Channel::Scale, punch, d, vibrato, elasticity);
}
Tween Tweens::PunchPosition(Transform* t, const glm::vec3& punch, float d, int vibrato, float elasticity) {
  return Punch(t, "PunchPosition", Channel::Position, punch, d, vibrato, elasticity);
}
Tween Tweens::PunchRotation(Transform* t, const glm::vec3& punch, float d, int vibrato, float elasticity) {
  return Punch(t, "PunchRotation", Channel::Rotation, punch, d, vibrato, elasticity);
}
// Here the duration comes before the strength, while Shake takes them the other way round.
Tween Tweens::ShakePosition(Transform* t, float d, const glm::vec3& strength, int vibrato) {
  return Shake(t, "ShakePosition", Channel::Position, strength, d, vibrato);
}
Tween Tweens::ShakeScale(Transform* t, float d, const glm::vec3& strength, int vibrato) {
  return Shake(t, "ShakeScale", Channel::Scale, strength, d, vibrato);
}
Tween Tweens::ShakeRotation(Transform* t, float d, const glm::vec3& strength, int vibrato) {
  return Shake(t, "ShakeRotation", Channel::Rotation, strength, d, vibrato);
}

// ---------------------------------------------------------------- calls, sequences, control

Tween Tweens::DelayedCall(float seconds, std::function<void()> callback, bool unscaled) {
  // A plain TweenCore serves as a timer: the wait is its duration and the callback its onComplete.
  // A negative wait becomes 0, but the callback is still left to the tween and not called here.
  auto core = std::make_shared<TweenCore>();
  core->duration = std::max(0.0f, seconds);
  core->unscaled = unscaled;
  core->onComplete = std::move(callback);
  return Launch<int>(core);
}

// The sequence's own core sits in the manager's list and is stepped like a plain tween, while the
// tweens inside it leave that list through Adopt.
Sequence Tweens::NewSequence() {
  auto core = std::make_shared<SequenceCore>();
  TweenManager* m = TweenManager::Get();
  if (!m) return Sequence();
  std::weak_ptr<TweenCore> weak = core;
  m->Add(core);
  return Sequence(weak);
}

// Matches by address. A string literal passed here would convert to const void* and be compared as
// a pointer, so ids have to go through KillById.
int Tweens::Kill(const void* target, bool complete) {
  TweenManager* m = TweenManager::Get();
  return m ? m->Kill(target, complete) : 0;
}
int Tweens::KillById(const std::string& id, bool complete) {
  TweenManager* m = TweenManager::Get();
  return m ? m->Kill(id, complete) : 0;
}
int Tweens::KillAll() {
  TweenManager* m = TweenManager::Get();
  return m ? m->KillAll() : 0;
}
bool Tweens::IsTweening(const void* target) {
  TweenManager* m = TweenManager::Get();
  return m && m->IsTweening(target);
}
int Tweens::ActiveCount() {
  TweenManager* m = TweenManager::Get();
  return m ? m->ActiveCount() : 0;
}

}  // namespace eng
