/*
 * Forwards each call to the listed parts and finds the part that answers for a given progress.
 * Init links the parts to this view, and they read their progress through that link, so it comes
 * before the updates. Completion may empty the list, after which the same calls find nothing to
 * do.
 */
#include "house/views/standard_element_view.h"

#include "house/views/element_completed.h"
#include "platform/scene/game_object.h"

template <class F>
void StandardElementView::ForEachPart(F&& f) {
  // A part may remove itself while the list is walked; the copy keeps the walk safe and the handle check
  // skips it from then on.
  const std::vector<eng::Ref<ViewUpdateBehaviour>> parts = viewUpdateBehaviours;
  for (const auto& part : parts)
    if (part.IsUsable()) f(*part);
}

void StandardElementView::Init() {
  ForEachPart([this](ViewUpdateBehaviour& part) {
    // The link goes in first, so a part's Init can already read the view's progress instead of 0.
    part.viewData = this;
    part.Init();
  });
}

void StandardElementView::OnDataUpdated() {
  ForEachPart([](ViewUpdateBehaviour& part) { part.OnDataUpdated(); });
}

void StandardElementView::UpdateView() {
  ForEachPart([](ViewUpdateBehaviour& part) { part.UpdateView(); });
}

void StandardElementView::UpdateViewInstance() {
  ForEachPart([](ViewUpdateBehaviour& part) { part.UpdateViewInstance(); });
}

void StandardElementView::SetVersion(int i) {
  ForEachPart([i](ViewUpdateBehaviour& part) { part.SetVersion(i); });
}

void StandardElementView::OnElementCompleted() {
  ForEachPart([](ViewUpdateBehaviour& part) { part.OnElementCompleted(); });
  RunElementCompletedHooks(GetGameObject());
  // Cleared last, because the parts must still be in the list to run their own completion.
  if (clearListOnElementCompleted) viewUpdateBehaviours.clear();
}

ViewUpdateBehaviour* StandardElementView::PartFor(float value) const {
  for (const auto& part : viewUpdateBehaviours) {
    if (!part.IsUsable()) continue;
    // Neighbouring slices share a bound and the earlier part wins: with [0, 0.5] and [0.5, 1], a
    // value of 0.5 gives the first.
    if (part->range.x <= value && value <= part->range.y) return part.Get();
  }
  return nullptr;
}

eng::Transform* StandardElementView::GetElementTransform(float value) {
  ViewUpdateBehaviour* part = PartFor(value);
  return part ? part->GetTargetTransform() : nullptr;
}

eng::Transform* StandardElementView::GetCameraPosTransform(float value) {
  ViewUpdateBehaviour* part = PartFor(value);
  return part ? part->cameraPositionTransform.Get() : nullptr;
}

void StandardElementView::DivideDivideProgressInEqualPart() {
  if (viewUpdateBehaviours.empty()) return;
  const float step = 1.0f / static_cast<float>(viewUpdateBehaviours.size());
  float from = 0.0f;
  for (const auto& part : viewUpdateBehaviours) {
    // The end is reused as the next start, so slices meet without a gap: four parts get 0 to 0.25,
    // 0.25 to 0.5 and so on. An empty handle still uses up its slice.
    const float to = from + step;
    if (part) part->range = glm::vec2(from, to);
    from = to;
  }
}
