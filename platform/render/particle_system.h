#pragma once
// A simple CPU particle emitter. Particles are born at a rate per second and in timed bursts, fly
// with a start speed out of the emitter's shape, fall with gravity x gravityModifier, and die after
// their lifetime; the renderer draws them as camera-facing billboards (position, size, colour).
//
// States: Stopped -> Play() -> Playing (emitting). Stop(StopEmitting) stops the emission but the
// system stays playing until its last particle dies; Stop(StopEmittingAndClear) stops at once.
// A non-looping system stops emitting after `duration`. Pause() freezes everything; Play() resumes.
// Play() on a stopped system restarts from time 0 with a fresh seed taken from the engine's random
// source (unless useAutoRandomSeed is false: then randomSeed), so runs are reproducible under a
// seeded engine. The emitter advances in the frame's update phase on scaled time (or unscaled).
//
// The emitter's shapes point along its local +Z: Cone (angle, radius at the base), Sphere (random
// directions from inside the radius), Point (random directions from the centre).
// With playOnAwake the system plays whenever its object becomes active; deactivating the object
// stops and clears it.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace eng {

struct Particle {
  glm::vec3 position{0.0f};  // in the simulation space
  glm::vec3 velocity{0.0f};
  glm::vec4 color{1.0f};
  float size = 1.0f;
  float age = 0.0f;
  float lifetime = 1.0f;
};

struct ParticleBurst {
  float time = 0.0f;  // seconds into each cycle
  int count = 1;
};

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShape { Cone, Sphere, Point };
enum class ParticleStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem : public Component {
  DW_COMPONENT(ParticleSystem)

 public:
  // ------------------------------------------------------------ settings
  float duration = 5.0f;
  bool looping = true;
  bool playOnAwake = true;
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  glm::vec4 startColor{1.0f};
  // When set, colour and size move linearly from the start value to these over a particle's life.
  std::optional<glm::vec4> endColor;
  std::optional<float> endSize;
  float gravityModifier = 0.0f;
  int maxParticles = 1000;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  bool useUnscaledTime = false;
  float emissionRate = 10.0f;  // particles per second
  std::vector<ParticleBurst> bursts;
  ParticleShape shape = ParticleShape::Cone;
  float shapeAngle = 25.0f;  // degrees, cone
  float shapeRadius = 1.0f;
  bool useAutoRandomSeed = true;
  std::uint32_t randomSeed = 0;
  // Billboard material; nullptr draws the default particle look.
  std::shared_ptr<Material> material;

  // ------------------------------------------------------------ control
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Spawns `count` particles now (a stopped system is not started by it).
  void Emit(int count);
  // Ends every system on `root` and under it, inactive ones included: emission stops and the living
  // particles vanish. What owns the objects of a step (a mini-game stage, an activity) calls it as
  // the step hands over, so no burst of one step drifts over the next.
  static void EndAllUnder(const GameObject& root);
  // Advances by `seconds` (the render world calls it each frame; tests and tools may too).
  void Simulate(float seconds);

  bool IsPlaying() const { return state_ == State::Playing; }
  bool IsEmitting() const { return state_ == State::Playing && emitting_; }
  bool IsPaused() const { return state_ == State::Paused; }
  bool IsStopped() const { return state_ == State::Stopped; }
  // Playing, paused with particles, or holding particles; with children, any of them.
  bool IsAlive(bool withChildren = true) const;
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float GetTime() const { return time_; }

  const std::vector<Particle>& Particles() const { return particles_; }
  glm::vec3 WorldPosition(const Particle& p) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class State { Stopped, Playing, Paused };
  std::vector<ParticleSystem*> Family(bool withChildren);
  void PlaySelf();
  void Spawn(int count);
  float NextFloat();  // [0, 1)

  State state_ = State::Stopped;
  bool emitting_ = false;
  float time_ = 0.0f;
  float emitCarry_ = 0.0f;
  std::size_t nextBurst_ = 0;
  std::uint64_t rng_ = 0;
  std::vector<Particle> particles_;
};

}  // namespace eng
