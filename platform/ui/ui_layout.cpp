/*
 * Walks an object tree twice: measuring runs after the children, while syncing and arranging run
 * before them, and an inactive object ends either walk for everything below it.
 */
#include "platform/ui/ui_layout.h"

#include "platform/scene/game_object.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace eng::UiLayout {

void FitSubtree(GameObject* root) {
  if (!root || !root->ActiveSelf()) return;
  for (const auto& child : root->Children()) FitSubtree(child.get());
  if (auto* f = root->GetComponent<ContentSizeFitter>(); f && f->IsEnabled()) f->Fit();
}

void ArrangeSubtree(GameObject* root) {
  if (!root || !root->ActiveSelf()) return;
  if (auto* rt = root->GetComponent<RectTransform>()) rt->SyncTransform();
  if (auto* g = root->GetComponent<LayoutGroup>(); g && g->IsEnabled()) g->ArrangeChildren();
  for (const auto& child : root->Children()) ArrangeSubtree(child.get());
}

void Rebuild(GameObject* root) {
  // Comes before both walks; a null root skips it and then falls out at their first test.
  if (auto* rt = root ? root->GetComponent<RectTransform>() : nullptr) rt->SyncChain();
  FitSubtree(root);
  ArrangeSubtree(root);
}

}  // namespace eng::UiLayout
