/*
 * Runs a CPU particle emitter as a small state machine over one packed array of particles. Play
 * seeds the generator and rewinds the cycle; each Simulate call then ages and moves the living
 * particles, emits new ones through Spawn, and falls back to Stopped once emission has ended and
 * the array is empty. Spawn draws its randomness from NextFloat, so the order of draws decides
 * what a given seed produces. Control calls reach child systems through Family, and enabling or
 * disabling the component registers it with the RenderWorld that drives Simulate.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/render/math_util.h"
#include "platform/render/render_world.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/time/random.h"

namespace eng {

namespace {
constexpr float kGravity = -9.81f;
}  // namespace

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
  if (!withChildren || !GetGameObject()) return {this};
  std::vector<ParticleSystem*> all = GetGameObject()->GetComponentsInChildren<ParticleSystem>();
  // The system itself must be in the list even when the child search leaves it out, or Play and
  // Stop would miss their own target.
  if (std::find(all.begin(), all.end(), this) == all.end()) all.insert(all.begin(), this);
  return all;
}

void ParticleSystem::PlaySelf() {
  // Resuming leaves the clock, the random state and emitting_ alone, so a system paused while
  // finishing goes on finishing.
  if (state_ == State::Paused) {
    state_ = State::Playing;
    return;
  }
  if (state_ == State::Playing) {
    emitting_ = true;  // a stopping system takes up its emission again
    return;
  }
  state_ = State::Playing;
  emitting_ = true;
  time_ = 0.0f;
  emitCarry_ = 0.0f;
  nextBurst_ = 0;
  // Simulate walks the bursts with a single forward index, so they must be in time order; a burst
  // added during play is not sorted until the next fresh start.
  std::sort(bursts.begin(), bursts.end(),
            [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
  const std::uint32_t seed = useAutoRandomSeed ? Random::NextUInt() : randomSeed;
  // The low bit is set so the seeded state is never 0, which Emit reads as not yet seeded.
  rng_ = (static_cast<std::uint64_t>(seed) << 1) | 1u;
  // Discards the first output, which comes from the barely mixed seed: seed 7 gives state 15,
  // whose output is 0.
  NextFloat();
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* p : Family(withChildren)) p->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  for (ParticleSystem* p : Family(withChildren)) {
    // With no particles left to wait for, even StopEmitting goes straight to Stopped.
    if (behavior == ParticleStopBehavior::StopEmittingAndClear || p->particles_.empty()) {
      p->particles_.clear();
      p->state_ = State::Stopped;
      p->emitting_ = false;
    } else if (p->state_ != State::Stopped) {
      p->state_ = State::Playing;  // a paused system that is stopped lets its particles finish
      p->emitting_ = false;
    }
  }
}

void ParticleSystem::EndAllUnder(const GameObject& root) {
  // The list already holds the children, so each Stop call handles one system only.
  for (ParticleSystem* p : root.GetComponentsInChildren<ParticleSystem>(true))
    p->Stop(false, ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* p : Family(withChildren))
    if (p->state_ == State::Playing) p->state_ = State::Paused;
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* p : Family(withChildren)) p->particles_.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  auto alive = [](const ParticleSystem* p) { return p->state_ != State::Stopped || !p->particles_.empty(); };
  if (alive(this)) return true;
  if (!withChildren || !GetGameObject()) return false;
  for (const ParticleSystem* c : GetGameObject()->GetComponentsInChildren<ParticleSystem>())
    if (alive(c)) return true;
  return false;
}

float ParticleSystem::NextFloat() {
  // PCG32: small, fast and the same on every platform.
  const std::uint64_t old = rng_;
  rng_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  const std::uint32_t r = (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
  // Keeps the top 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24 and
  // never rounds up to 1.
  return static_cast<float>(r >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  if (rng_ == 0)
    rng_ = (static_cast<std::uint64_t>(useAutoRandomSeed ? Random::NextUInt() : randomSeed) << 1) | 1u;
  Spawn(count);
}

void ParticleSystem::Spawn(int count) {
  // Requests beyond maxParticles are dropped, not queued: with 995 alive and a limit of 1000, a
  // burst of 20 adds 5.
  const int room = std::max(0, maxParticles - ParticleCount());
  count = std::min(count, room);
  const Transform* t = GetTransform();
  for (int i = 0; i < count; ++i) {
    glm::vec3 pos(0.0f), dir(0.0f, 0.0f, 1.0f);
    const float a = NextFloat() * glm::two_pi<float>();
    switch (shape) {
      case ParticleShape::Cone: {
        // The square root spreads points evenly over the base disc; a plain random radius would
        // crowd the centre.
        const float r = std::sqrt(NextFloat());
        pos = glm::vec3(std::cos(a), std::sin(a), 0.0f) * (r * shapeRadius);
        // Tilt grows with the distance from the axis, so the centre fires straight along +Z and
        // the rim at the full angle: at 25 degrees, r = 0.5 tilts by 12.5.
        const float tilt = glm::radians(Clamp(shapeAngle, 0.0f, 90.0f)) * r;
        dir = {std::cos(a) * std::sin(tilt), std::sin(a) * std::sin(tilt), std::cos(tilt)};
        break;
      }
      case ParticleShape::Sphere:
      case ParticleShape::Point: {
        // A uniform z with a uniform angle gives directions spread evenly over the sphere, without
        // bunching at the poles.
        const float z = NextFloat() * 2.0f - 1.0f;
        const float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
        dir = {s * std::cos(a), s * std::sin(a), z};
        // Drawn for Point as well, so both shapes use three random numbers per particle. The cube
        // root below fills the volume evenly.
        const float r = NextFloat();
        if (shape == ParticleShape::Sphere) pos = dir * (std::cbrt(r) * shapeRadius);
        break;
      }
    }
    Particle p;
    p.position = pos;
    p.velocity = dir * startSpeed;
    // World particles are placed once at birth and then ignore the emitter's movement; local ones
    // stay in its frame until WorldPosition converts them.
    if (simulationSpace == ParticleSimulationSpace::World && t) {
      p.position = t->TransformPoint(pos);
      p.velocity = t->TransformDirection(p.velocity);
    }
    p.color = startColor;
    p.size = startSize;
    // The floor keeps the age / lifetime division in Simulate finite.
    p.lifetime = std::max(startLifetime, 1e-4f);
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (state_ != State::Playing || dt <= 0.0f) return;

  // Age and move what is there, then emit for this step.
  glm::vec3 gravity(0.0f, kGravity * gravityModifier, 0.0f);
  if (simulationSpace == ParticleSimulationSpace::Local && GetTransform())
    gravity = GetTransform()->InverseTransformDirection(gravity);
  // Survivors are packed to the front in place, keeping their order; kept never passes i, so no
  // unread particle is overwritten.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < particles_.size(); ++i) {
    Particle p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) continue;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    const float f = p.age / p.lifetime;
    if (endColor) p.color = Lerp(startColor, *endColor, f);
    if (endSize) p.size = Lerp(startSize, *endSize, f);
    particles_[kept++] = p;
  }
  particles_.resize(kept);

  if (emitting_) {
    float remaining = dt;
    const float cycle = std::max(duration, 1e-3f);
    while (remaining > 0.0f && emitting_) {
      // Cuts the step at the cycle end so a long frame still fires the bursts of each cycle it
      // crosses. With duration 5 and time_ 4.9, a dt of 0.3 runs as 0.1, a wrap to 0, then 0.2.
      const float step = std::min(remaining, cycle - time_);
      const float end = time_ + step;
      while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= end) Spawn(bursts[nextBurst_++].count);
      // The fraction carries over so low rates still emit: 10 per second at dt 0.25 gives 2.5,
      // spawning 2 and keeping 0.5, and the next step spawns 3.
      emitCarry_ += emissionRate * step;
      const int n = static_cast<int>(std::floor(emitCarry_));
      emitCarry_ -= static_cast<float>(n);
      Spawn(n);
      time_ = end;
      remaining -= step;
      if (time_ >= cycle) {
        if (looping) {
          time_ = 0.0f;
          nextBurst_ = 0;
        } else {
          time_ = cycle;
          emitting_ = false;
        }
      }
    }
  }
  // Checked after emission, so a system whose last cycle has just spawned particles stays playing
  // until they die.
  if (!emitting_ && particles_.empty()) state_ = State::Stopped;
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& p) const {
  if (simulationSpace == ParticleSimulationSpace::World || !GetTransform()) return p.position;
  return GetTransform()->TransformPoint(p.position);
}

void ParticleSystem::OnEnable() {
  if (RenderWorld* w = RenderWorld::Current()) w->Add(this);
  if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
  if (RenderWorld* w = RenderWorld::Existing()) w->Remove(this);
  particles_.clear();
  state_ = State::Stopped;
  emitting_ = false;
}

}  // namespace eng
