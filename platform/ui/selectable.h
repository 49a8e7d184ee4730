#pragma once
// The base of widgets the player presses (Button, Toggle, Slider): the interactable flag, the
// graphic that shows the state, and the colour tint for normal, highlighted, pressed and
// disabled. A selectable is interactable when its own flag is set and no canvas group above it
// says otherwise; a non-interactable one still takes the pointer (it is on top) but does nothing.
#include <glm/vec4.hpp>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/graphic.h"

namespace eng {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  DW_COMPONENT(Selectable)

 public:
  enum class Transition { None, ColorTint };
  enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
  struct ColorBlock {
    glm::vec4 normalColor{1.0f};
    glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
  };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;

  bool GetInteractable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  // Own flag, and every canvas group above allows interaction.
  bool IsInteractable() const;
  // The graphic tinted by state; the graphic on the same object when none was set.
  Graphic* GetTargetGraphic() const;
  void SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }

  SelectionState GetSelectionState() const;
  // Writes the state's tint into the target graphic (the canvas pass calls it every frame).
  void UpdateTint();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnDisable() override;

 protected:
  bool pointerDown_ = false;
  bool pointerInside_ = false;

 private:
  friend class UiSystem;
  // The canvas pass already knows whether the groups above allow interaction and which graphic
  // the object carries, so it tints without climbing the hierarchy again.
  void ApplyTint(bool groupsAllowInteraction, Graphic* ownGraphic);

  bool interactable_ = true;
  Ref<Graphic> targetGraphic_;
};

}  // namespace eng
