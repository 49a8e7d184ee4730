#pragma once
// The per-engine list of what there is to draw: enabled cameras, lights, renderers, particle
// systems and animators on active objects (each adds itself when enabled and leaves when
// disabled or destroyed). It also advances the particle systems and animators once per frame,
// at the end of the update phase.
//
// A back end draws a frame like this:
//   for (Camera* cam : world.Cameras())                 // depth order
//     clear per cam->clearFlags / backgroundColor
//     for (Renderer* r : world.VisibleRenderers(*cam))  // queue, then distance
//       draw r by r->Kind() with r->DrawMaterial(i)
//     billboards for every ParticleSystem whose layer cam->SeesLayer(...)
#include <vector>

#include "platform/scene/engine.h"

namespace eng {

class Camera;
class Light;
class Renderer;
class ParticleSystem;
class Animator;

class RenderWorld : public EngineService {
 public:
  explicit RenderWorld(Engine& engine);
  ~RenderWorld() override;

  // The current engine's world, made on first use; nullptr without an engine.
  static RenderWorld* Current();
  // The current engine's world if it exists (never makes one).
  static RenderWorld* Existing();

  void Add(Camera* c);
  void Remove(Camera* c);
  void Add(Light* l);
  void Remove(Light* l);
  void Add(Renderer* r);
  void Remove(Renderer* r);
  void Add(ParticleSystem* p);
  void Remove(ParticleSystem* p);
  void Add(Animator* a);
  void Remove(Animator* a);

  // Depth order; equal depths in the order they were enabled.
  std::vector<Camera*> Cameras() const;
  // The first camera tagged "MainCamera", else the first camera enabled; nullptr when none.
  Camera* MainCamera() const;
  const std::vector<Light*>& Lights() const { return lights_; }
  const std::vector<Renderer*>& Renderers() const { return renderers_; }
  const std::vector<ParticleSystem*>& ParticleSystems() const { return particles_; }
  const std::vector<Animator*>& Animators() const { return animators_; }

  // Renderers on layers the camera sees, in draw order: by render queue of the first material;
  // opaque queues (< transparent) front to back, transparent ones by sorting order then back to
  // front.
  std::vector<Renderer*> VisibleRenderers(const Camera& camera) const;

  // Advances animators then particle systems (the frame hook calls it with the frame's times).
  void Advance(float scaledSeconds, float unscaledSeconds);

 private:
  Engine& engine_;
  int hook_ = 0;
  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
  std::vector<Renderer*> renderers_;
  std::vector<ParticleSystem*> particles_;
  std::vector<Animator*> animators_;
};

}  // namespace eng
