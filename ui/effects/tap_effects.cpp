/*
 * Answers a press or an activation with scale tweens; each component keeps its running tween in a
 * member so that the next event can stop it first.
 */
#include "ui/effects/tap_effects.h"

#include <glm/vec3.hpp>

#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"

void TapAnimation::OnMouseDown() {
  // Two live sequences would both write the scale.
  pop_.Kill();
  eng::Transform* t = GetTransform();
  eng::Sequence pop = eng::Tweens::NewSequence();
  pop.Append(eng::Tweens::ScaleLocal(t, glm::vec3(1.1f, 1.1f, 1.0f), 0.2f).SetEase(eng::Ease::OutQuad))
      .Append(eng::Tweens::ScaleLocal(t, glm::vec3(1.0f), 0.2f).SetEase(eng::Ease::OutQuad));
  pop.SetTarget(t);
  pop_ = pop;
}

void ObjectAnimate::OnEnable() {
  punch_.Kill();
  if (animationType == AnimateType::Shake) Punch();
}

void ObjectAnimate::OnDisable() { punch_.Kill(true); }

void ObjectAnimate::Punch() {
  // Linked to this component rather than the transform: the completion calls back into it.
  punch_ = eng::Tweens::PunchScale(GetTransform(), glm::vec3(0.1f), 1.0f, 10, 1.0f)
               .SetTarget(static_cast<const eng::Component*>(this))
               .OnComplete([this] {
                 // A completion that comes while the object is being switched off or destroyed
                 // must not start another punch.
                 if (loop && IsActiveAndEnabled() && !IsDestroying()) Punch();
               });
}
