/*
 * Drives one alpha tween per call; calls do not know of each other, so two running on one group
 * both write its alpha.
 */
#include "ui/screens/fade_tween.h"

#include "platform/log/log.h"
#include "platform/scene/ref.h"
#include "platform/tween/tweens.h"

namespace FadeTween {

void Run(eng::CanvasGroup* group, std::optional<float> from, float to, float time,
         std::function<void()> onDone, const char* who) {
  if (!group) {
    eng::Log::Error("{0}: no canvas group to fade", who);
    if (onDone) onDone();
    return;
  }
  // Set before the tween is made, so its getter already reads the start value.
  if (from) group->SetAlpha(*from);
  eng::Ref<eng::CanvasGroup> ref(group);
  eng::Tweens::To([ref] { return ref ? ref->GetAlpha() : 0.0f; },
                  [ref](float a) {
                    if (ref) ref->SetAlpha(a);
                  },
                  to, time)
      .SetTarget(group)
      .OnComplete(std::move(onDone));
}

}  // namespace FadeTween
