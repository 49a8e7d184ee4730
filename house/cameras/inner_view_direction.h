#pragma once
// The orbit and zoom of a room's camera. One-finger drags turn the pivot left and right without limit and
// tilt the camera up and down within 30 degrees of level (80 degrees per screen width or height); two-finger
// pinches change the field of view by one degree per screen unit of finger distance, within `zoomRange`.
// Either gesture ends a flight of the room camera towards a built part. The camera eases to its goals after
// the frame's updates, and only while the room camera is not flying.
//
// The gestures come from the HUD's gesture panel (GestureSources) when one is installed as the component is
// enabled; otherwise from the panZoom and pinchZoom it was given. Gesture starts and ends are reported
// through RoomCameraGestures for the house coordinator.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "house/gestures/pan_zoom.h"
#include "house/gestures/pinch_zoom.h"
#include "platform/event/event.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class ScrollCamera;

namespace RoomCameraGestures {
// The pivot's yaw when a swipe starts and ends.
eng::Event<float>& CameraSwipeStart();
eng::Event<float>& CameraSwipeEnd();
// The camera's field of view when a pinch starts and ends.
eng::Event<float>& PinchZoomStart();
eng::Event<float>& PinchZoomEnd();
}  // namespace RoomCameraGestures

class InnerViewDirection final : public eng::Component {
  DW_COMPONENT(InnerViewDirection)

 public:
  static constexpr float kDragDegrees = 80.0f;
  static constexpr float kPitchLimit = 30.0f;
  static constexpr float kPitchOnEnable = 25.0f;

  eng::Ref<PinchZoom> pinchZoom;
  eng::Ref<PanZoom> panZoom;
  eng::Ref<ScrollCamera> scrollCamera;
  // The camera's resting local position, captured at creation.
  glm::vec3 initialCamPos{0.0f};
  eng::Ref<eng::Camera> getCamera;
  // Narrowest (x) and widest (y) field of view.
  glm::vec2 zoomRange{30.0f, 60.0f};
  // The field-of-view goal, clamped to zoomRange before use.
  float zoomValue = 1000.0f;
  float angleRotationX = 0.0f;
  float angleRotationY = 0.0f;
  float angleRotationXInit = 0.0f;
  float angleRotationYInit = 0.0f;
  // The pivot that turns left and right.
  eng::Ref<eng::Transform> parentTransform;
  int dir = 0;
  float previousDistance = 0.0f;
  float speedForRotation = 3.0f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void DoZoomOut() { zoomValue = zoomRange.y; }
  void DoZoomIn() { zoomValue = zoomRange.x; }
  void SetHorizontalAngle(float x) { angleRotationY = x; }

  void OnPanStart(PanZoom::PanZoomData data);
  void OnPan(PanZoom::PanZoomData data);
  void OnPanEnd(PanZoom::PanZoomData data);
  void OnZoomStart(PinchZoom::PinchZoomData data);
  void OnZoom(PinchZoom::PinchZoomData data);
  void OnZoomEnd(PinchZoom::PinchZoomData data);

  // The angle wrapped into [0, 360], then held within `to` degrees above level or `from` below (e.g. with
  // (-30, 30): 40 -> 30, -40 -> 330, 350 and 10 stay).
  static float ClampAngle(float angle, float from, float to);
  // A clamp of an angle between two angles on the circle; nothing uses it.
  static float ClampAngle1(float angle, float min, float max);

 private:
  void Listen(bool on);
  float FieldOfView() const;
  float PivotYaw() const;
};
