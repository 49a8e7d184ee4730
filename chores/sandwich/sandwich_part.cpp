/*
 * Puts the dragged object at the world point under the pointer, then overrides its height so it
 * stays at 1.
 */
#include "chores/sandwich/sandwich_part.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"

void SandwichPart::OnMouseDrag() {
  eng::Camera* cam = eng::Camera::Main();
  if (!cam) return;
  const glm::vec3 pointer = eng::Input::MousePosition();
  glm::vec3 p = cam->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
  p.y = 1.0f;
  GetTransform()->SetPosition(p);
}
