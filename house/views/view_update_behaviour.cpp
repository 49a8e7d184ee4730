#include "house/views/view_update_behaviour.h"

#include "house/views/base_element_view.h"
#include "house/views/element_completed.h"
#include "platform/render/math_util.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"

void RunElementCompletedHooks(eng::GameObject* object) {
  if (!object) return;
  // Hooks may remove themselves (or others) as they run; the removal waits for the end of the frame, and
  // a hook already on its way out is not run again.
  std::vector<eng::Ref<eng::Component>> hooks;
  for (const auto& c : object->Components())
    if (dynamic_cast<IElementCompleted*>(c.get())) hooks.emplace_back(c.get());
  for (const auto& ref : hooks) {
    if (!ref.IsUsable()) continue;
    if (auto* hook = dynamic_cast<IElementCompleted*>(ref.Get())) hook->OnElementCompleted();
  }
}

void ViewUpdateBehaviour::OnElementCompleted() {
  RunElementCompletedHooks(GetGameObject());
  if (selfDestroyOnElementCompletd) eng::Destroy(this);
}

float ViewUpdateBehaviour::progress() const { return viewData ? viewData->progress() : 0.0f; }

float ViewUpdateBehaviour::LocalProgressFor(float p) const {
  return eng::Lerp(progressLerp.x, progressLerp.y, eng::InverseLerp(range.x, range.y, p));
}

int ViewUpdateBehaviour::ViewCurrentUnit() const { return viewData ? viewData->currentUnit : 0; }
