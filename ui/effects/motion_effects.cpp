/*
 * Small per-frame motions for scale, rotation and position, plus a component that destroys its
 * object once its particles end. Some compute the pose from a clock and a stored start, others add
 * a step to the current pose, so only the latter build on changes made elsewhere. Start or
 * OnEnable prepares the values that Update relies on.
 */
#include "ui/effects/motion_effects.h"

#include <cmath>
#include <glm/common.hpp>

#include "platform/render/particle_system.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "platform/time/random.h"
#include "platform/time/time.h"
#include "platform/ui/rect_transform.h"

namespace {

float Repeat(float t, float length) { return t - std::floor(t / length) * length; }

}  // namespace

void PumpingEffect::Update() {
  // A sawtooth: the scale runs from scaleMin to scaleMax and snaps back. A speed of 2 repeats
  // every half second.
  const float t = Repeat(eng::Time::TimeSinceStart() * speed, 1.0f);
  GetTransform()->SetLocalScale(glm::mix(scaleMin, scaleMax, t));
}

void rotate::OnEnable() {
  trans = GetTransform();
  rotation = glm::vec3(0.0f);
}

void rotate::Update() {
  if (!trans) return;
  if (IsRotateOnZ) {
    rotation.z = rotSpeed * eng::Time::DeltaTime();
  } else {
    rotation.y = rotSpeed * eng::Time::DeltaTime();
  }
  trans->SetEulerAngles(trans->GetEulerAngles() + rotation);
}

void Rotate::Start() { angle = GetTransform()->GetEulerAngles(); }

void Rotate::Update() {
  // The angle accumulates in the field and is never read back, so turns applied by other code are
  // overwritten. A full turn takes 3.6 s.
  angle.y += 100.0f * eng::Time::DeltaTime();
  GetTransform()->SetEulerAngles(angle);
}

// One draw scales the whole of speed, giving up to ten seconds' worth of Update's turning in
// either direction.
void ContinueRotation::RandomTurn() { GetTransform()->Rotate(speed * eng::Random::Range(-10.0f, 10.0f)); }

void ContinueRotation::Start() {
  if (randomInStart) RandomTurn();
}

void ContinueRotation::OnEnable() {
  if (randomOnEnable) RandomTurn();
}

void ContinueRotation::Update() { GetTransform()->Rotate(speed * eng::Time::DeltaTime()); }

void MoveAnimation::Update() {
  eng::Transform* t = GetTransform();
  glm::vec3 p = t->GetLocalPosition();
  p.x += std::sin(eng::Time::TimeSinceStart() * speed) * offset;
  t->SetLocalPosition(p);
}

void WaveFunction::Start() {
  InitPosition = GetTransform()->GetLocalPosition();
  // Shifts the phase so that copies started together do not move in step.
  if (randomInStart) delta += eng::Random::Range(-100.0f, 100.0f);
}

void WaveFunction::Update() {
  delta += eng::Time::DeltaTime();
  // Half of each offset is the reach to either side: an offset.x of 10 swings between -5 and 5
  // around InitPosition.
  GetTransform()->SetLocalPosition(InitPosition + glm::vec3(std::cos(delta * speed.x) * offset.x * 0.5f,
                                                            std::sin(delta * speed.y) * offset.y * 0.5f,
                                                            0.0f));
}

void RepeatMove::Start() {
  rectTransform = eng::RectTransform::Of(GetGameObject());
  width = rectTransform->GetRect().Width() * scale;
  // The zero check avoids a division by zero; Update then leaves such an element where it is.
  timeRate = width != 0.0f ? 255.0f / (4.0f * width) : 0.0f;
}

void RepeatMove::Update() {
  if (width == 0.0f || !rectTransform) return;
  eng::RectTransform* rect = rectTransform.Get();
  glm::vec2 p = rect->GetAnchoredPosition();
  // With a width of 100 and timeScale 1, timeRate is 0.6375, so X runs from -400 to 400 in about
  // 1.57 s and jumps back.
  p.x =
      glm::mix(-4.0f * width, 4.0f * width, Repeat(eng::Time::TimeSinceStart() * timeRate * timeScale, 1.0f));
  rect->SetAnchoredPosition(p);
}

void ParticleAutoDestroy::OnEnable() {
  auto* system = GetComponent<eng::ParticleSystem>();
  particles = system;
  if (!system) return;
  // Stopping by name first keeps a repeated activation from running two checks at once.
  StopCoroutine("Check");
  StartCoroutine("Check", Check());
}

eng::Routine ParticleAutoDestroy::Check() {
  while (true) {
    co_await eng::WaitForSeconds(0.1f);
    auto* system = static_cast<eng::ParticleSystem*>(particles.Get());
    // First tested 0.1 s after activation, then at that interval; a particle system that has been
    // removed also ends the object.
    if (!system || !system->IsPlaying() || !system->IsAlive(true)) {
      eng::Destroy(GetGameObject());
      co_return;
    }
  }
}
