/*
 * Plays a press pop as a tween and two shakes as routines. Overlapping pops on one transform share
 * an entry in the Pops map, which holds the rest scale and a count of running pops; the last to
 * finish restores that scale and removes the entry. The shakes keep their rest pose in the routine
 * itself and put it back before calling onComplete.
 */
#include "ui/effects/effects_util.h"

#include <algorithm>
#include <cmath>
#include <glm/vec3.hpp>
#include <memory>
#include <numbers>
#include <unordered_map>

#include "platform/log/log.h"
#include "platform/time/random.h"
#include "platform/time/time.h"
#include "platform/tween/ease.h"
#include "platform/tween/tweens.h"

namespace {

// The rest scale of every target with a pop running, so that a press during a pop returns to the
// true rest scale instead of the enlarged one it would otherwise read.
struct PressPop {
  glm::vec3 rest{1.0f};
  int running = 0;
  // Expires with the transform, which marks the entry as stale.
  std::weak_ptr<const eng::LifeState> life;
};

std::unordered_map<const eng::Transform*, PressPop>& Pops() {
  static std::unordered_map<const eng::Transform*, PressPop> pops;
  return pops;
}

// A random point inside the unit circle, from two draws.
glm::vec2 InsideUnitCircle() {
  const float angle = eng::Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
  // The square root spreads the points evenly over the disc; a plain draw would crowd them at the
  // centre.
  const float radius = std::sqrt(eng::Random::Value());
  return {std::cos(angle) * radius, std::sin(angle) * radius};
}

}  // namespace

void EffectsUtil::ButtonClickEffect(eng::GameObject* target, std::function<void()> onAnimationDone,
                                    float duretion) {
  ButtonClickEffect(target, 1.1f, std::move(onAnimationDone), duretion);
}

void EffectsUtil::ButtonClickEffect(eng::GameObject* target, float scale,
                                    std::function<void()> onAnimationDone, float duretion) {
  if (!target) {
    eng::Log::Warning("EffectsUtil.ButtonClickEffect: no target");
    // A missing target still gets its completion, so a caller waiting on it carries on.
    if (onAnimationDone) onAnimationDone();
    return;
  }
  eng::Transform* t = target->GetTransform();
  auto& pops = Pops();
  // Dropping dead entries first keeps a new transform at a reused address from inheriting an old
  // rest scale and count.
  std::erase_if(pops, [](const auto& entry) { return entry.second.life.expired(); });
  PressPop& pop = pops[t];
  // Only the first of overlapping pops reads the scale. With a rest of 1 and a factor of 1.1, a
  // second press mid-pop jumps to 1.1 again, not towards 1.21.
  if (pop.running == 0) {
    pop.rest = t->GetLocalScale();
    pop.life = t->LifeToken();
  }
  ++pop.running;
  const glm::vec3 rest = pop.rest;
  t->SetLocalScale(rest * scale);
  eng::Ref<eng::Transform> ref(t);
  eng::Tweens::ScaleLocal(t, rest, duretion)
      .SetEase(eng::Ease::InOutBack)
      .OnComplete([ref, rest, done = std::move(onAnimationDone)] {
        eng::Transform* p = ref.Get();
        if (!p) return;
        auto it = Pops().find(p);
        // The last pop to end puts the exact rest scale back (the easing overshoots it); an
        // earlier one leaves the scale to the pop still running.
        if (it == Pops().end() || --it->second.running <= 0) {
          p->SetLocalScale(rest);
          if (it != Pops().end()) Pops().erase(it);
        }
        // Runs after the entry is updated, so a press made from inside the callback finds a
        // correct count.
        if (done) done();
      });
}

int EffectsUtil::RunningPressPops() { return static_cast<int>(Pops().size()); }

eng::Routine EffectsUtil::ShakeOjectEffect(eng::Ref<eng::Transform> t, float delay, float time,
                                           std::function<void()> onComplete) {
  co_await eng::WaitForSecondsRealtime(delay);
  if (!t) co_return;
  const glm::quat rest = t->GetLocalRotation();
  // A time of zero or less starts at the end: the loop and its division are skipped, and the
  // completion still runs.
  float p = time > 0.0f ? 0.0f : 1.0f;
  while (p < 1.0f) {
    // The cosine swings about 28.6 degrees either way and is clamped to 15, so the object lingers
    // at both extremes. Over the full time it makes roughly three swings.
    const float degrees =
        std::clamp(std::cos(20.0f * p) * 180.0f / std::numbers::pi_v<float> * 0.5f, -15.0f, 15.0f);
    t->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, degrees));
    co_await eng::NextFrame();
    if (!t) co_return;
    p += eng::Time::DeltaTime() / time;
  }
  t->SetLocalRotation(rest);
  if (onComplete) onComplete();
}

eng::Routine EffectsUtil::ShakeOject2dEffect(eng::Ref<eng::Transform> t, float magnitude, float time,
                                             std::function<void()> onComplete) {
  if (!t) co_return;
  const glm::vec3 rest = t->GetPosition();
  float p = time > 0.0f ? 0.0f : 1.0f;
  while (p < 1.0f) {
    const glm::vec2 r = InsideUnitCircle();
    // Each frame is offset from rest, not from the last position, so the shake cannot drift. With
    // magnitude 0.2 the radius is 0.1 halfway through.
    t->SetPosition(rest + glm::vec3(r.x, r.y, 0.0f) * (magnitude + (0.0f - magnitude) * p));
    co_await eng::NextFrame();
    if (!t) co_return;
    p += eng::Time::DeltaTime() / time;
  }
  t->SetPosition(rest);
  if (onComplete) onComplete();
}
