#pragma once
// Effects that end by destroying their own object: a floating picture or label that rises and
// fades, and a sprite sequence played once on a sprite renderer.
#include <glm/vec4.hpp>
#include <vector>

#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

// At its start every active object of its hierarchy (itself included) fades: an image to
// transparent white over 0.5 s, else a text to its own colour at alpha 0 over 1.5 s. Meanwhile it
// rises 250 units over 0.75 s, and 0.77 s after its start it is destroyed, cutting the slower
// text fades short.
class MoveAndDestroyParticle : public eng::Component {
  DW_COMPONENT(MoveAndDestroyParticle)

 public:
  void Start() override;
};

// At its start shows each of `sprites` in turn on its sprite renderer, 0.05 s apiece; after the
// last, destroys its object when `destroyAuto`. Without a sprite renderer it keeps the same time
// (and says so once).
class DestroyParticleOnAnimationComplete : public eng::Component {
  DW_COMPONENT(DestroyParticleOnAnimationComplete)

 public:
  std::vector<eng::SpriteHandle> sprites;
  bool destroyAuto = false;

  void Start() override;
  // The colour of its sprite renderer.
  void SetColor(const glm::vec4& color);

 private:
  eng::Routine Play();
};
