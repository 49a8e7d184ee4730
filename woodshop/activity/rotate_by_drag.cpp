/*
 * Turns its object by the pointer's movement while the primary button is held.
 */
#include "woodshop/activity/rotate_by_drag.h"

#include "platform/input/input.h"
#include "platform/scene/transform.h"

void RotateByDrag::Start() {
  _sensitivity = 0.4f;
  _rotation = glm::vec3(0.0f);
}

void RotateByDrag::Update() {
  const glm::vec3 p = eng::Input::MousePosition();
  const glm::vec2 pointer(p.x, p.y);
  if (eng::Input::GetMouseButtonDown(0)) {
    _isRotating = true;
    _mouseReference = pointer;
  } else if (eng::Input::GetMouseButtonUp(0)) {
    _isRotating = false;
  } else if (_isRotating) {
    _mouseOffset = pointer - _mouseReference;
    // Moving 10 pixels right and 5 up gives -(10 + 5) * 0.4 = -6 degrees.
    _rotation.y = -(_mouseOffset.x + _mouseOffset.y) * _sensitivity;
    GetTransform()->Rotate(_rotation);
    // Without this, the whole drag would be added again every frame.
    _mouseReference = pointer;
  }
}
