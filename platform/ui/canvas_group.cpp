/*
 * Merges the enabled canvas groups on an object and its ancestors into one alpha and two flags.
 */
#include "platform/ui/canvas_group.h"

#include <algorithm>
#include <cmath>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace eng {

void CanvasGroup::SetAlpha(float alpha) {
  // NaN needs its own test because std::clamp would pass it through, while infinities are clamped.
  if (std::isnan(alpha)) {
    Log::Warning("CanvasGroup: alpha is not a number on \"{0}\"; kept at {1}",
                 GetGameObject() ? GetGameObject()->GetName() : std::string(), alpha_);
    return;
  }
  alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

CanvasGroup::State CanvasGroup::Combined(const GameObject* object) {
  State s;
  for (const GameObject* o = object; o; o = o->GetParent()) {
    bool stop = false;
    for (const auto& c : o->Components()) {
      auto* g = dynamic_cast<const CanvasGroup*>(c.get());
      if (!g || !g->IsEnabled()) continue;
      s.alpha *= g->alpha_;
      s.interactable = s.interactable && g->interactable_;
      s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts_;
      // Ends the climb only after this object's other groups are counted. Alphas multiply: 0.5
      // under 0.5 gives 0.25.
      if (g->ignoreParentGroups_) stop = true;
    }
    if (stop) break;
  }
  return s;
}

}  // namespace eng
