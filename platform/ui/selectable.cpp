/*
 * Turns pointer events and the interactable flags into one of four states, and the state into a
 * tint on a graphic. The pointer handlers only set two flags; the colour follows when UpdateTint
 * or ApplyTint next runs. Both GetSelectionState and ApplyTint rank the states the same way:
 * disabled beats pressed, and pressed beats highlighted.
 */
#include "platform/ui/selectable.h"

#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"

namespace eng {

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::Combined(GetGameObject()).interactable;
}

// The fallback is looked up on each call and not stored, so a target set later takes over at once.
Graphic* Selectable::GetTargetGraphic() const {
  if (Graphic* g = targetGraphic_.Get()) return g;
  return GetGameObject() ? GetGameObject()->GetComponent<Graphic>() : nullptr;
}

Selectable::SelectionState Selectable::GetSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::UpdateTint() {
  Graphic* own =
      !targetGraphic_.Get() && GetGameObject() ? GetGameObject()->GetComponent<Graphic>() : nullptr;
  ApplyTint(CanvasGroup::Combined(GetGameObject()).interactable, own);
}

void Selectable::ApplyTint(bool groupsAllowInteraction, Graphic* ownGraphic) {
  Graphic* g = targetGraphic_.Get();
  if (!g) g = ownGraphic;
  if (!g) return;
  // White is written rather than nothing, so a tint left from an earlier ColorTint transition does
  // not stay on the graphic.
  if (transition != Transition::ColorTint) {
    g->SetTint(glm::vec4(1.0f));
    return;
  }
  // Repeats the order in GetSelectionState using the group result passed in; change both together.
  SelectionState state = SelectionState::Normal;
  if (!(interactable_ && groupsAllowInteraction))
    state = SelectionState::Disabled;
  else if (pointerDown_)
    state = SelectionState::Pressed;
  else if (pointerInside_)
    state = SelectionState::Highlighted;
  glm::vec4 c = colors.normalColor;
  switch (state) {
    case SelectionState::Normal:
      break;
    case SelectionState::Highlighted:
      c = colors.highlightedColor;
      break;
    case SelectionState::Pressed:
      c = colors.pressedColor;
      break;
    case SelectionState::Disabled:
      c = colors.disabledColor;
      break;
  }
  // The multiplier scales alpha too: a disabled alpha of 0.5 with a multiplier of 2 becomes 1.
  g->SetTint(c * colors.colorMultiplier);
}

void Selectable::OnPointerDown(PointerEventData&) { pointerDown_ = true; }
void Selectable::OnPointerUp(PointerEventData&) { pointerDown_ = false; }
void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }

// Clears both flags so that a widget disabled in mid-press does not come back pressed or
// highlighted.
void Selectable::OnDisable() {
  pointerDown_ = false;
  pointerInside_ = false;
}

}  // namespace eng
