#pragma once
// The state of one pointer as the UI event system tracks it, handed to every pointer handler.
// The mouse is pointer -1; each finger is its finger id. The record lives while its pointer does
// and the event system keeps its position current, so a handler may keep the shared_ptr
// (shared_from_this()) to follow a finger after its press.
// Positions are screen pixels with y from the bottom.
#include <glm/vec2.hpp>

#include <memory>

#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

namespace eng {

class Graphic;

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// What a UI ray cast found: the top-most raycast target under a point.
struct UiRaycastResult {
  Ref<GameObject> gameObject;
  Graphic* graphic = nullptr;  // valid during the event system's processing only
  glm::vec2 screenPosition{0.0f};
  int sortingOrder = 0;
  // Draw position within its canvas; higher is nearer the viewer.
  int depth = 0;
  bool IsValid() const { return static_cast<bool>(gameObject); }
};

class PointerEventData : public std::enable_shared_from_this<PointerEventData> {
 public:
  static constexpr int kMousePointerId = -1;

  int pointerId = kMousePointerId;
  PointerButton button = PointerButton::Left;
  glm::vec2 position{0.0f};
  // Movement since the previous frame.
  glm::vec2 delta{0.0f};
  glm::vec2 pressPosition{0.0f};
  glm::vec2 scrollDelta{0.0f};

  // The object under the pointer this frame, and at the press.
  UiRaycastResult pointerCurrentRaycast;
  UiRaycastResult pointerPressRaycast;
  // The object the pointer is over (enter/exit), the handler that took the press, the object the
  // press hit, and the handler that takes the drag.
  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerPress;
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> pointerDrag;
  // The pressed object of the previous press (for click counts).
  Ref<GameObject> lastPress;

  bool eligibleForClick = false;
  bool dragging = false;
  // Cleared by an IInitializePotentialDragHandler that wants drags to begin at once.
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0.0f;

  bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
  bool IsScrolling() const { return scrollDelta.x != 0.0f || scrollDelta.y != 0.0f; }
};

}  // namespace eng
