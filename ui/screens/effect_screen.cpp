/*
 * Puts a copy of the notice template under this object and animates it with two separate tweens,
 * one for its height and one for its alpha. The screen keeps no list of notices: a copy belongs to
 * its fade tween, whose completion destroys it. Both tweens hold refs that are tested on use, so a
 * step after the copy is gone does nothing.
 */
#include "ui/screens/effect_screen.h"

#include "platform/log/log.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {
constexpr float kRise = 200.0f;
constexpr float kRiseTime = 1.5f;
constexpr float kFadeDelay = 0.4f;
constexpr float kFadeTime = 1.0f;
}  // namespace

void EffectScreen::DisplayNotification(const std::string& message) {
  eng::GameObject* notice = eng::Instantiate(notificationTemplate, GetTransform());
  if (!notice) return;  // Instantiate logged why
  notice->GetTransform()->SetLocalScale(glm::vec3(1.0f));
  auto* text = notice->GetComponentInChildren<eng::Text>(true);
  auto* group = notice->GetComponent<eng::CanvasGroup>();
  if (!text || !group) {
    eng::Log::Error("EffectScreen: the notice template \"{0}\" needs a text and a canvas group on its root",
                    notificationTemplate.GetName());
    // The copy is already in the scene here and no tween will remove it.
    eng::Destroy(notice);
    return;
  }
  text->SetText(message);

  eng::RectTransform* rect = eng::RectTransform::Of(notice);
  eng::Ref<eng::RectTransform> rectRef(rect);
  // Taken from the copy's own position, so notices shown together do not affect each other: a copy
  // that starts at y = 50 ends at 250.
  const float endY = rect->GetAnchoredPosition().y + kRise;
  eng::Tweens::To([rectRef] { return rectRef ? rectRef->GetAnchoredPosition().y : 0.0f; },
                  [rectRef](float y) {
                    if (!rectRef) return;
                    rectRef->SetAnchoredPosition(glm::vec2(rectRef->GetAnchoredPosition().x, y));
                  },
                  endY, kRiseTime)
      .SetTarget(rect);

  eng::Ref<eng::CanvasGroup> groupRef(group);
  eng::Ref<eng::GameObject> noticeRef(notice);
  eng::Tweens::To([groupRef] { return groupRef ? groupRef->GetAlpha() : 0.0f; },
                  [groupRef](float a) {
                    if (groupRef) groupRef->SetAlpha(a);
                  },
                  0.0f, kFadeTime)
      .SetDelay(kFadeDelay)
      .SetTarget(group)
      .OnComplete([noticeRef] { eng::Destroy(noticeRef); });
}
