/*
 * Keeps non-owning lists of the enabled cameras, lights, renderers, particle systems and
 * animators, and advances the last two from an Update phase hook. Components add and remove
 * themselves, so a pointer is valid only while it is listed. Drawing code asks for cameras by
 * depth and for renderers in draw order; both queries build fresh vectors and leave the
 * registration order untouched.
 */
#include "platform/render/render_world.h"

#include <algorithm>
#include <exception>

#include <glm/geometric.hpp>

#include "platform/log/log.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"

namespace eng {

namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
  // Null and repeated items are ignored, so registering twice neither draws nor advances anything
  // twice.
  if (item && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class T>
void RemoveItem(std::vector<T*>& list, T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  // Erasing keeps the order of the rest, which MainCamera and the stable sorts use to settle ties.
  if (it != list.end()) list.erase(it);
}

}  // namespace

RenderWorld::RenderWorld(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddPhaseHook(
      FramePhase::Update, [this] { Advance(Time::DeltaTime(), Time::UnscaledDeltaTime()); }, 100);
}

// The hook captures this, so it must go before the lists do.
RenderWorld::~RenderWorld() { engine_.RemovePhaseHook(hook_); }

RenderWorld* RenderWorld::Current() {
  Engine* e = Engine::Current();
  return e ? &e->Service<RenderWorld>() : nullptr;
}

RenderWorld* RenderWorld::Existing() {
  Engine* e = Engine::Current();
  return e ? e->FindService<RenderWorld>() : nullptr;
}

void RenderWorld::Add(Camera* c) { AddOnce(cameras_, c); }
void RenderWorld::Remove(Camera* c) { RemoveItem(cameras_, c); }
void RenderWorld::Add(Light* l) { AddOnce(lights_, l); }
void RenderWorld::Remove(Light* l) { RemoveItem(lights_, l); }
void RenderWorld::Add(Renderer* r) { AddOnce(renderers_, r); }
void RenderWorld::Remove(Renderer* r) { RemoveItem(renderers_, r); }
void RenderWorld::Add(ParticleSystem* p) { AddOnce(particles_, p); }
void RenderWorld::Remove(ParticleSystem* p) { RemoveItem(particles_, p); }
void RenderWorld::Add(Animator* a) { AddOnce(animators_, a); }
void RenderWorld::Remove(Animator* a) { RemoveItem(animators_, a); }

std::vector<Camera*> RenderWorld::Cameras() const {
  std::vector<Camera*> out = cameras_;
  // Lower depth comes first; equal depths keep their registration order.
  std::stable_sort(out.begin(), out.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

Camera* RenderWorld::MainCamera() const {
  for (Camera* c : cameras_)
    if (c->CompareTag("MainCamera")) return c;
  // Falls back to the earliest registered camera when none carries the tag.
  return cameras_.empty() ? nullptr : cameras_.front();
}

std::vector<Renderer*> RenderWorld::VisibleRenderers(const Camera& camera) const {
  struct Item {
    Renderer* r;
    int queue;
    float distance;
  };
  const glm::vec3 eye = camera.GetTransform() ? camera.GetTransform()->GetPosition() : glm::vec3(0.0f);
  std::vector<Item> items;
  for (Renderer* r : renderers_) {
    // Only the layer mask filters here; renderers outside the view are still returned. Each
    // registered renderer must have a game object.
    if (!camera.SeesLayer(r->GetGameObject()->GetLayer())) continue;
    // Slot 0 alone decides the queue, even for a renderer with several materials.
    const Material* m = r->DrawMaterial(0);
    // Without a material, sprites and texts still blend: they are drawn with the transparent objects,
    // after every opaque mesh has written its depth, or the meshes behind them would paint over them.
    const bool blends = r->Kind() == RendererKind::Sprite || r->Kind() == RendererKind::Text;
    const int queue = m ? m->GetRenderQueue() : (blends ? RenderQueue::kTransparent : RenderQueue::kGeometry);
    items.push_back({r, queue, glm::distance(eye, r->GetBounds().center)});
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    // Opaque objects go near to far, so hidden pixels fail the depth test early. From the
    // transparent queue on, sortingOrder leads and ties go far to near for blending: with order 0
    // at distances 2 and 5 and order 1 at 9, the sequence is 5, 2, 9.
    if (a.queue < RenderQueue::kTransparent) return a.distance < b.distance;
    if (a.r->sortingOrder != b.r->sortingOrder) return a.r->sortingOrder < b.r->sortingOrder;
    return a.distance > b.distance;
  });
  std::vector<Renderer*> out;
  out.reserve(items.size());
  for (const Item& i : items) out.push_back(i.r);
  return out;
}

void RenderWorld::Advance(float scaledSeconds, float unscaledSeconds) {
  // Snapshots: an animator's message may enable or disable others.
  const std::vector<Animator*> animators = animators_;
  for (Animator* a : animators) {
    // Looks the pointer up before using it, since an earlier animator may have removed it.
    // Animators added during the loop wait for the next call.
    if (std::find(animators_.begin(), animators_.end(), a) == animators_.end()) continue;
    try {
      a->Advance(a->useUnscaledTime ? unscaledSeconds : scaledSeconds);
    } catch (const std::exception& e) {
      // One animator's exception is logged and the rest still advance.
      Log::Exception("Animator", e);
    }
  }
  // Copied after the animators have run, so a system they enabled already simulates in this frame.
  const std::vector<ParticleSystem*> systems = particles_;
  for (ParticleSystem* p : systems) {
    if (std::find(particles_.begin(), particles_.end(), p) == particles_.end()) continue;
    p->Simulate(p->useUnscaledTime ? unscaledSeconds : scaledSeconds);
  }
}

}  // namespace eng
