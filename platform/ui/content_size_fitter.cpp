/*
 * Takes one preferred size from a component on the same object, then writes it axis by axis to the
 * object's rectangle, skipping an axis that is unconstrained or whose size is negative.
 */
#include "platform/ui/content_size_fitter.h"

#include "platform/scene/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace eng {

void ContentSizeFitter::Fit() {
  if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
  GameObject* o = GetGameObject();
  glm::vec2 preferred(-1.0f);
  // An enabled layout group wins even when it reports a negative size; the graphic is not asked
  // then.
  if (auto* g = o->GetComponent<LayoutGroup>(); g && g->IsEnabled()) {
    preferred = g->GetPreferredSize();
  } else if (auto* gr = o->GetComponent<Graphic>(); gr && gr->IsEnabled()) {
    preferred = gr->GetPreferredSize();
  }
  RectTransform* rt = RectTransform::Of(o);
  const FitMode fits[2] = {horizontalFit, verticalFit};
  for (int axis = 0; axis < 2; ++axis) {
    if (fits[axis] == FitMode::Unconstrained || preferred[axis] < 0.0f) continue;
    if (rt->GetSize()[axis] != preferred[axis])
      rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), preferred[axis]);
  }
}

}  // namespace eng
