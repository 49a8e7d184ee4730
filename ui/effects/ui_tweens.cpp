/*
 * Builds tweens from a getter and a setter that capture a Ref instead of the raw pointer, so a
 * call made after the object is gone reads zero or writes nothing. The raw pointer goes to
 * SetTarget, which links the tween to that object.
 */
#include "ui/effects/ui_tweens.h"

#include <glm/vec3.hpp>

#include "platform/scene/ref.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace UiTweens {

eng::Tween MoveAnchored(eng::RectTransform* rect, glm::vec2 to, float duration) {
  eng::Ref<eng::RectTransform> ref(rect);
  // The 2D position travels as a vec3 with z at 0, and the setter drops z again.
  return eng::Tweens::To(
             [ref] { return ref ? glm::vec3(ref->GetAnchoredPosition(), 0.0f) : glm::vec3(0.0f); },
             [ref](const glm::vec3& v) {
               if (ref) ref->SetAnchoredPosition(glm::vec2(v));
             },
             glm::vec3(to, 0.0f), duration)
      .SetTarget(rect);
}

eng::Tween ColorTo(eng::Graphic* graphic, glm::vec4 to, float duration) {
  eng::Ref<eng::Graphic> ref(graphic);
  return eng::Tweens::ToColor([ref] { return ref ? ref->GetColor() : glm::vec4(0.0f); },
                              [ref](const glm::vec4& c) {
                                if (ref) ref->SetColor(c);
                              },
                              to, duration)
      .SetTarget(graphic);
}

eng::Tween AlphaTo(eng::Graphic* graphic, float to, float duration) {
  eng::Ref<eng::Graphic> ref(graphic);
  return eng::Tweens::To([ref] { return ref ? ref->GetColor().a : 0.0f; },
                         [ref](float a) {
                           if (!ref) return;
                           // The colour is read afresh on each step, so red, green and blue values
                           // that other code sets in between are kept.
                           glm::vec4 c = ref->GetColor();
                           c.a = a;
                           ref->SetColor(c);
                         },
                         to, duration)
      .SetTarget(graphic);
}

}  // namespace UiTweens
