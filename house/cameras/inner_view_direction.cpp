/*
 * Turns drag and pinch events into goals for tilt, yaw and field of view, which LateUpdate eases
 * the camera and its pivot towards. Yaw goes to the pivot and tilt to the camera beneath it, so
 * the two angles stay independent. A gesture's start stores its reference values, and the moves
 * that follow are measured against them, so a start must come before its moves. While scrollCamera
 * has a target, LateUpdate leaves the camera alone, which is why both gestures clear that target.
 */
#include "house/cameras/inner_view_direction.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "house/cameras/scroll_camera.h"
#include "house/gestures/gesture_sources.h"
#include "platform/input/input.h"
#include "platform/render/math_util.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"

namespace RoomCameraGestures {
// Created on first use and shared by all rooms, so a listener can subscribe before any camera
// exists.
eng::Event<float>& CameraSwipeStart() {
  static eng::Event<float> e;
  return e;
}
eng::Event<float>& CameraSwipeEnd() {
  static eng::Event<float> e;
  return e;
}
eng::Event<float>& PinchZoomStart() {
  static eng::Event<float> e;
  return e;
}
eng::Event<float>& PinchZoomEnd() {
  static eng::Event<float> e;
  return e;
}
}  // namespace RoomCameraGestures

void InnerViewDirection::Awake() {
  // getCamera must be assigned before this runs, or the resting position stays at zero.
  if (getCamera) initialCamPos = getCamera->GetTransform()->GetLocalPosition();
}

void InnerViewDirection::OnEnable() {
  if (PanZoom* hudPan = GestureSources::GetPanZoom()) panZoom = hudPan;
  if (PinchZoom* hudPinch = GestureSources::GetPinchZoom()) pinchZoom = hudPinch;
  Listen(true);
  // Only the goal is set, so the camera tilts to this pitch gradually after each enable.
  angleRotationX = kPitchOnEnable;
}

void InnerViewDirection::OnDisable() { Listen(false); }

// Adding and removing share one method to keep the handler lists matched. Removal uses the sources
// held at that moment, so panZoom and pinchZoom must not be replaced while the component is
// enabled.
void InnerViewDirection::Listen(bool on) {
  using PinchHandler = eng::Delegate<PinchZoom::PinchZoomData>;
  using PanHandler = eng::Delegate<PanZoom::PanZoomData>;
  const PinchHandler zoom(this, &InnerViewDirection::OnZoom),
      zoomStart(this, &InnerViewDirection::OnZoomStart), zoomEnd(this, &InnerViewDirection::OnZoomEnd);
  const PanHandler pan(this, &InnerViewDirection::OnPan), panStart(this, &InnerViewDirection::OnPanStart),
      panEnd(this, &InnerViewDirection::OnPanEnd);
  if (pinchZoom) {
    if (on) {
      pinchZoom->onPinchZoomEvent.AddListener(zoom);
      pinchZoom->onPinchZoomStarEvent.AddListener(zoomStart);
      pinchZoom->onPinchZoomEndEvent.AddListener(zoomEnd);
    } else {
      pinchZoom->onPinchZoomEvent.RemoveListener(zoom);
      pinchZoom->onPinchZoomStarEvent.RemoveListener(zoomStart);
      pinchZoom->onPinchZoomEndEvent.RemoveListener(zoomEnd);
    }
  }
  if (panZoom) {
    if (on) {
      panZoom->onPanZoomStarEvent.AddListener(panStart);
      panZoom->onPanZoomEvent.AddListener(pan);
      panZoom->onPanZoomEndEvent.AddListener(panEnd);
    } else {
      panZoom->onPanZoomStarEvent.RemoveListener(panStart);
      panZoom->onPanZoomEvent.RemoveListener(pan);
      panZoom->onPanZoomEndEvent.RemoveListener(panEnd);
    }
  }
}

float InnerViewDirection::FieldOfView() const { return getCamera ? getCamera->fieldOfView : 0.0f; }

float InnerViewDirection::PivotYaw() const {
  return parentTransform ? parentTransform->GetLocalEulerAngles().y : 0.0f;
}

void InnerViewDirection::OnPanStart(PanZoom::PanZoomData) {
  // OnPan adds the whole drag to these starting angles, so dropped or repeated move events don't
  // build up an error.
  angleRotationXInit = getCamera ? getCamera->GetTransform()->GetLocalEulerAngles().x : 0.0f;
  angleRotationYInit = PivotYaw();
  RoomCameraGestures::CameraSwipeStart().Invoke(angleRotationYInit);
}

void InnerViewDirection::OnPan(PanZoom::PanZoomData data) {
  // Moves made with a second finger down belong to the pinch and must not turn the camera as well.
  if (GestureTouchCount() != 1) return;
  if (scrollCamera) scrollCamera->RemoveTarget();
  const glm::vec2 d = data.currentPosition1 - data.initialPosition1;
  // A width or height of 0 is raised to 1 so the divisions below stay finite.
  const float width = static_cast<float>(std::max(eng::Screen::Width(), 1));
  const float height = static_cast<float>(std::max(eng::Screen::Height(), 1));
  // From a pitch of 10, a drag of half the height adds 40 and is held at 30. A start read as 350
  // means 10 below level, and ClampAngle handles that form too.
  angleRotationX = ClampAngle(angleRotationXInit + d.y / height * kDragDegrees, -kPitchLimit, kPitchLimit);
  angleRotationY = angleRotationYInit - d.x / width * kDragDegrees;
}

void InnerViewDirection::OnPanEnd(PanZoom::PanZoomData) {
  dir = 0;
  RoomCameraGestures::CameraSwipeEnd().Invoke(PivotYaw());
}

void InnerViewDirection::OnZoomStart(PinchZoom::PinchZoomData data) {
  RoomCameraGestures::PinchZoomStart().Invoke(FieldOfView());
  // Seeds the distance so that the first OnZoom adds only the change since the pinch began.
  previousDistance = glm::distance(data.currentPosition1, data.currentPosition2);
}

void InnerViewDirection::OnZoom(PinchZoom::PinchZoomData data) {
  if (GestureTouchCount() != 2) return;
  const float d = glm::distance(data.currentPosition1, data.currentPosition2);
  // Spreading the fingers from 200 to 210 lowers the goal by 10 degrees, which narrows the view
  // and so zooms in.
  zoomValue += previousDistance - d;
  previousDistance = d;
  if (scrollCamera) scrollCamera->RemoveTarget();
}

void InnerViewDirection::OnZoomEnd(PinchZoom::PinchZoomData) {
  RoomCameraGestures::PinchZoomEnd().Invoke(FieldOfView());
}

void InnerViewDirection::LateUpdate() {
  if (!getCamera) return;
  if (scrollCamera && scrollCamera->targetTransform) return;
  const float dt = eng::Time::DeltaTime();
  // Clamping the stored goal discards any overshoot, so reversing a pinch takes effect without
  // first undoing it. The initial 1000 becomes 60, the widest view, under the default range.
  zoomValue = eng::Clamp(zoomValue, zoomRange.x, zoomRange.y);
  getCamera->fieldOfView = eng::Lerp(getCamera->fieldOfView, zoomValue, 5.0f * dt);
  // With the default speed of 3 and a frame of 1/60 second this is 0.05. The cap at 1 keeps a long
  // frame from turning past the goal.
  const float t = eng::Clamp01(dt * speedForRotation);
  eng::Transform* camera = getCamera->GetTransform();
  camera->SetLocalRotation(
      glm::slerp(camera->GetLocalRotation(), eng::EulerToQuat({angleRotationX, 0.0f, 0.0f}), t));
  if (parentTransform) {
    const glm::vec3 e = parentTransform->GetLocalEulerAngles();
    // The pivot's own x and z angles are kept. Blending rotations takes the shorter arc, so a yaw
    // goal beyond 360 causes no full spin: from 359 to 361 is a turn of 2 degrees.
    parentTransform->SetLocalRotation(
        glm::slerp(parentTransform->GetLocalRotation(), eng::EulerToQuat({e.x, angleRotationY, e.z}), t));
  }
}

float InnerViewDirection::ClampAngle(float angle, float from, float to) {
  while (angle < 0.0f) angle += 360.0f;
  while (angle > 360.0f) angle -= 360.0f;
  // Angles above 180 stand for negative ones, so `from` is shifted by 360 to compare: with -30,
  // 320 becomes 330. Only one limit is tested on each side, so `from` should not be positive nor
  // `to` negative.
  if (angle > 180.0f) return std::max(angle, from + 360.0f);
  return std::min(angle, to);
}

namespace {

float Wrap(float a) {
  a = std::fmod(a, 360.0f);
  return a < 0.0f ? a + 360.0f : a;
}
float HalfTurn(float a) { return a > 180.0f ? a - 180.0f : a; }
// a comes after b on the circle, as the clamp reads it.
bool After(float a, float b) {
  const bool sameSide = (a > 180.0f) == (b > 180.0f);
  return sameSide ? HalfTurn(a) > HalfTurn(b) : HalfTurn(a) < HalfTurn(b);
}
bool Before(float a, float b) {
  const bool sameSide = (a > 180.0f) == (b > 180.0f);
  return sameSide ? HalfTurn(a) < HalfTurn(b) : HalfTurn(a) > HalfTurn(b);
}

}  // namespace

float InnerViewDirection::ClampAngle1(float angle, float min, float max) {
  angle = Wrap(angle);
  min = Wrap(min);
  max = Wrap(max);
  const float lo = After(angle, min) ? angle : min;
  return Before(lo, max) ? lo : max;
}
