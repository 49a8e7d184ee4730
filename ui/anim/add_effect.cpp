/*
 * Starts a drift and a fade side by side when the component starts. The object's life is set by
 * colorTime, so a longer moveTime is cut short.
 */
#include "ui/anim/add_effect.h"

#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/effects/ui_tweens.h"

void AddEffect::Start() {
  eng::GameObject* self = GetGameObject();
  eng::RectTransform* rect = eng::RectTransform::Of(self);
  // The goal is relative to the position at this moment, so the creator must place the object
  // before Start runs.
  UiTweens::MoveAnchored(rect, rect->GetAnchoredPosition() + moveDistance, moveTime).SetTarget(self);

  eng::Text* text = self->GetComponentInChildren<eng::Text>(true);
  if (!text) {
    // Nothing to fade: leave when the drift would have ended.
    eng::Destroy(self, colorTime);
    return;
  }
  text->SetText(message);
  eng::Ref<eng::GameObject> owner(self);
  UiTweens::AlphaTo(text, color.a, colorTime).SetTarget(self).OnComplete([owner] {
    if (owner) eng::Destroy(owner.Get());
  });
}
