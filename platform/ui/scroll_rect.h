#pragma once
// A scroll view: the content rectangle moves inside the viewport as the player drags (with
// inertia, and held within the content's bounds: clamped, or springing back when elastic).
// The content can be replaced at any time (a room's list becomes the scroller's content).
// Normalised positions: vertical 0 shows the bottom of the content and 1 the top; horizontal 0
// the left and 1 the right. Reading or setting one lays the content out first, so rows added
// this frame count.
#include <glm/vec2.hpp>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/event_list.h"

namespace eng {

class RectTransform;

class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
  DW_COMPONENT(ScrollRect)

 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  // Seconds an elastic content takes to come back (roughly).
  float elasticity = 0.1f;
  bool inertia = true;
  // The share of the velocity kept after one second.
  float decelerationRate = 0.135f;
  // Canvas units per wheel step; the wheel never takes the content past its ends.
  float scrollSensitivity = 30.0f;
  // Raised with the normalised position whenever the content moves.
  EventList<glm::vec2> onValueChanged;

  RectTransform* GetContent() const { return content_.Get(); }
  void SetContent(RectTransform* content);
  // The viewport; the scroll view's own rectangle when none is set.
  RectTransform* GetViewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }

  float GetVerticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float value);
  float GetHorizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float value);

  glm::vec2 GetVelocity() const { return velocity_; }
  void SetVelocity(glm::vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = glm::vec2(0.0f); }
  bool IsDragging() const { return dragging_; }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    glm::vec2 min{0.0f}, max{0.0f};
    glm::vec2 Size() const { return max - min; }
  };
  // Both in the viewport's own space.
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  // How far content moved by `delta` lies outside the view (what brings it back), per axis.
  glm::vec2 CalculateOffset(glm::vec2 delta) const;
  // Moves the content by a vector of the viewport's space, on the enabled axes.
  void MoveContent(glm::vec2 viewDelta);
  float GetNormalized(int axis);
  void SetNormalized(int axis, float value);
  bool ViewPoint(glm::vec2 screen, glm::vec2& local) const;
  void NotifyIfMoved();

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool dragging_ = false;
  glm::vec2 pointerStartLocal_{0.0f};
  glm::vec2 contentStartView_{0.0f};
  glm::vec2 velocity_{0.0f};
  glm::vec2 previousView_{0.0f};
  bool hasPrevious_ = false;
  glm::vec2 lastNotified_{-1.0f};
};

}  // namespace eng
