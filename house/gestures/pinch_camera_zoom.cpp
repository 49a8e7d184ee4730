/*
 * Zooms a camera from the change in distance between two fingers. Both components do their work in
 * Update and only when exactly two touches are present. PinchAndZoom also slides the camera
 * towards the point under the fingers, and MoveBack tweens both position and field of view to
 * rest.
 */
#include "house/gestures/pinch_camera_zoom.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/render/math_util.h"
#include "platform/render/plane.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"

void PinchDistances(float& previous, float& current) {
  const eng::Touch a = eng::Input::GetTouch(0);
  const eng::Touch b = eng::Input::GetTouch(1);
  // Taking each touch's delta off its position gives where it was before, so no state is kept
  // between frames. Both touches must exist when this is called.
  previous = glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
  current = glm::length(a.position - b.position);
}

void PinchZoom1::Update() {
  if (!_camera || eng::Input::TouchCount() != 2) return;
  float d0 = 0.0f, d1 = 0.0f;
  PinchDistances(d0, d1);
  // Positive when the fingers close, which widens the view. From 200 to 180 the change is 20, and
  // at speed 0.5 the field of view grows by 10 degrees before clamping.
  const float change = d0 - d1;
  if (_camera->orthographic) {
    _camera->orthographicSize = std::max(_camera->orthographicSize + change * orthoZoomSpeed, 0.1f);
  } else {
    _camera->fieldOfView = eng::Clamp(_camera->fieldOfView + change * perspectiveZoomSpeed, 15.0f, 60.0f);
  }
}

glm::vec3 PinchAndZoom::GetWorldPosition(glm::vec2 screenPoint) const {
  if (!_camera) return glm::vec3(0.0f);
  const eng::Ray ray = _camera->ScreenPointToRay(screenPoint);
  const eng::Plane ground(glm::vec3(0, 0, 1), glm::vec3(0, 0, groundZ));
  float enter = 0.0f;
  ground.Raycast(ray, enter);
  return ray.GetPoint(enter);
}

void PinchAndZoom::FOV(float value) {
  if (_camera) _camera->fieldOfView = value;
}

void PinchAndZoom::Update() {
  if (!_camera) return;
  const int count = eng::Input::TouchCount();
  if (count == 1) {
    const eng::Touch touch = eng::Input::GetTouch(0);
    if (touch.phase == eng::TouchPhase::Began) StartPos0 = touch.position;
    return;
  }
  if (count != 2) return;
  StartPos0 = eng::Input::GetTouch(0).position;
  StartPos1 = eng::Input::GetTouch(1).position;
  StartPosToZoom = (StartPos0 + StartPos1) * 0.5f;
  // Found before the field of view changes below, so the target matches the view the fingers were
  // touching.
  ToPosition = GetWorldPosition(StartPosToZoom);
  float d0 = 0.0f, d1 = 0.0f;
  PinchDistances(d0, d1);
  _camera->fieldOfView = eng::Clamp(_camera->fieldOfView + (d0 - d1) * perspectiveZoomSpeed, 3.0f, 29.0f);
  // Smaller changes still adjust the field of view but do not move the camera.
  if (std::abs(d0 - d1) > 0.2f) {
    ToPosition.x = eng::Clamp(ToPosition.x, -0.5f, 0.5f);
    ToPosition.y = eng::Clamp(ToPosition.y, 0.0f, 1.9f);
    eng::Transform* t = _camera->GetTransform();
    const float z = t->GetPosition().z;
    // Runs from 0 at 29 degrees to 1 at 3 degrees. At 16 degrees it is 13 / 26 = 0.5, which puts
    // the camera halfway between the rest point (0, 0.9) and the clamped target.
    const float along = eng::InverseLerp(29.0f, 3.0f, _camera->fieldOfView);
    t->SetPosition(eng::Lerp(glm::vec3(0.0f, 0.9f, z), glm::vec3(ToPosition.x, ToPosition.y, z), along));
  }
}

void PinchAndZoom::MoveBack() {
  if (!_camera) return;
  eng::Transform* t = _camera->GetTransform();
  eng::Tweens::MoveWorld(t, glm::vec3(0.0f, 0.9f, t->GetPosition().z), 0.3f);
  eng::Ref<PinchAndZoom> self(this);
  // The callbacks check the handle on each call, as the component or its camera may go away during
  // the tween. The fallback of 29 equals the end value.
  eng::Tweens::To([self] { return self && self->_camera ? self->_camera->fieldOfView : 29.0f; },
                  [self](float v) {
                    if (self) self->FOV(v);
                  },
                  29.0f, 0.3f)
      .SetTarget(this);
}
