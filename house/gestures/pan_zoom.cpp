/*
 * Turns drag notifications into start, move and end events. The start stores the origin and opens
 * the span, each move is measured from that origin and not from the previous step, and the end
 * closes the span.
 */
#include "house/gestures/pan_zoom.h"

#include <cmath>

#include "platform/input/input.h"

PanZoom::PanZoomData PanZoom::MoveData(glm::vec2 from, glm::vec2 to) {
  PanZoomData data;
  data.initialPosition1 = from;
  data.currentPosition1 = to;
  // The comparison is strict, so a tie falls to horizontal. From (100, 100) to (130, 60) the
  // distances are 40 down and 30 across, giving Vertical, Down and sign -1.
  if (std::abs(to.y - from.y) > std::abs(to.x - from.x)) {
    data.moveAxis = MoveAxis::Vertical;
    const bool down = to.y < from.y;
    data.moveDir = down ? MoveDir::Down : MoveDir::Up;
    data.dirSign = down ? -1 : 1;
  } else {
    data.moveAxis = MoveAxis::Horizontal;
    const bool left = to.x < from.x;
    data.moveDir = left ? MoveDir::Left : MoveDir::Right;
    data.dirSign = left ? -1 : 1;
  }
  return data;
}

void PanZoom::HandleDragStart(eng::PointerEventData& eventData) {
  InitialEvent = true;
  initialPos = eventData.position;
  PanZoomData data;
  data.initialPosition1 = data.currentPosition1 = initialPos;
  onPanZoomStarEvent.Invoke(data);
  onPanZoomStarNativeEvent.Invoke(data);
}

void PanZoom::HandleDrag(eng::PointerEventData&) {
  if (!InitialEvent) return;
  const glm::vec3 mouse = eng::Input::MousePosition();
  const PanZoomData data = MoveData(initialPos, glm::vec2(mouse.x, mouse.y));
  onPanZoomEvent.Invoke(data);
  onPanZoomNativeEvent.Invoke(data);
}

void PanZoom::HandleDragEnd(eng::PointerEventData& eventData) {
  // Cleared before the events are raised, so listeners already see the drag as over.
  InitialEvent = false;
  PanZoomData data;
  data.initialPosition1 = initialPos;
  data.currentPosition1 = eventData.position;
  onPanZoomEndEvent.Invoke(data);
  onPanZoomEndNativeEvent.Invoke(data);
}
