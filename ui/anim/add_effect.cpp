#include "ui/anim/add_effect.h"

#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

void AddEffect::Start() {
  eng::GameObject* self = GetGameObject();
  eng::RectTransform* rect = eng::RectTransform::Of(self);
  const glm::vec2 from = rect->GetAnchoredPosition();
  const glm::vec2 to = from + moveDistance;
  eng::Ref<eng::RectTransform> rectRef(rect);
  eng::Tweens::To(
      [rectRef] { return rectRef ? glm::vec3(rectRef->GetAnchoredPosition(), 0.0f) : glm::vec3(0.0f); },
      [rectRef](const glm::vec3& v) {
        if (rectRef) rectRef->SetAnchoredPosition(glm::vec2(v));
      },
      glm::vec3(to, 0.0f), moveTime)
      .SetTarget(self);

  eng::Text* text = self->GetComponentInChildren<eng::Text>(true);
  eng::Ref<eng::GameObject> owner(self);
  if (!text) {
    // Nothing to fade: leave when the drift would have ended.
    eng::Destroy(self, colorTime);
    return;
  }
  text->SetText(message);
  eng::Ref<eng::Text> textRef(text);
  eng::Tweens::To([textRef] { return textRef ? textRef->GetColor().a : 0.0f; },
                  [textRef](float a) {
                    if (!textRef) return;
                    glm::vec4 c = textRef->GetColor();
                    c.a = a;
                    textRef->SetColor(c);
                  },
                  color.a, colorTime)
      .SetTarget(self)
      .OnComplete([owner] {
        if (owner) eng::Destroy(owner.Get());
      });
}
