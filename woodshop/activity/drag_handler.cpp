/*
 * Drags an object by converting the pointer between screen and world space: the press records a
 * depth and an offset, and each held frame reuses them.
 */
#include "woodshop/activity/drag_handler.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/scene/transform.h"

void DragHandler::MyUpdate() {
  MyInputInterface* input = inputInterface.get();
  eng::Camera* cam = latheCamera.Get();
  if (!input || !cam) return;
  const glm::vec2 pointer = input->GetMousePosition();
  const float w = static_cast<float>(eng::Screen::Width());
  const float h = static_cast<float>(eng::Screen::Height());
  if (pointer.y > 0.8f * h && pointer.x < 0.2f * w) return;

  eng::Transform* t = GetTransform();
  if (input->IsTouchDown()) {
    currentPosi = glm::vec3(0.0f);
    objScreenPoint = cam->WorldToScreenPoint(t->GetPosition());
    // Keeps the object from jumping to the pointer: at x 0.5, pressed at 0.3, it stays 0.2 to the
    // right.
    offSetDistance = t->GetPosition() - cam->ScreenToWorldPoint({pointer.x, pointer.y, objScreenPoint.z});
  }
  if (input->IsTouch()) {
    currentPosi = cam->ScreenToWorldPoint({pointer.x, pointer.y, objScreenPoint.z}) + offSetDistance;
    // Clamping leaves the offset alone, so a drag past the limit must come back before the object
    // moves again.
    currentPosi.x = std::clamp(currentPosi.x, XclampValue.x, XclampValue.y);
    currentPosi.y = std::clamp(currentPosi.y, YclampValue.x, YclampValue.y);
    t->SetPosition(currentPosi);
  }
}
