#pragma once
// Shared settings for a UI subtree:
//   alpha            multiplies the alpha of every graphic below (nested groups multiply)
//   interactable     false makes every selectable below non-interactable
//   blocksRaycasts   false lets the pointer through every graphic below
//   ignoreParentGroups  this group starts afresh instead of combining with the groups above
// A group with alpha 0 that still blocks raycasts hides its subtree and keeps swallowing the
// pointer: a full-screen fade relies on that to stop taps while it runs.
#include "platform/scene/component.h"

namespace eng {

class CanvasGroup final : public Component {
  DW_COMPONENT(CanvasGroup)

 public:
  float GetAlpha() const { return alpha_; }
  // Clamped to 0..1; a value that is not a number is logged and ignored.
  void SetAlpha(float alpha);
  bool GetInteractable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool GetBlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  bool GetIgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  // The groups on `object` and above, combined: alpha, interactable, blocks raycasts.
  struct State {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static State Combined(const GameObject* object);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace eng
