/*
 * Steers the outside camera by keeping goals and easing the rig and the field of view towards them
 * in LateUpdate. Drag events change currentPos, the offset of the drag in progress, and its end
 * folds that into initPos, the settled pan position. A focus replaces initPos and the
 * field-of-view goal, then schedules a return to the pose captured in Start. Since the goal is
 * rebuilt from initPos and currentPos each frame, other code must change those and not finalPos.
 */
#include "house/cameras/home_view_camera_rotation.h"

#include "house/cameras/inner_view_direction.h"
#include "house/gestures/gesture_sources.h"
#include "house/rows/element_view_base_controller.h"
#include "house/views/base_element_view.h"
#include "platform/input/input.h"
#include "platform/render/math_util.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"

void HomeViewCameraRotation::OnEnable() {
  if (!panZoom) panZoom = GestureSources::GetPanZoom();
  Register(panZoom.Get());
}

void HomeViewCameraRotation::OnDisable() { Deregister(panZoom.Get()); }

void HomeViewCameraRotation::Register(PanZoom* source) {
  if (!source) return;
  source->onPanZoomStarNativeEvent +=
      eng::Delegate<PanZoom::PanZoomData>(this, &HomeViewCameraRotation::OnBeginDrag);
  source->onPanZoomNativeEvent += eng::Delegate<PanZoom::PanZoomData>(this, &HomeViewCameraRotation::OnDrag);
  source->onPanZoomEndNativeEvent +=
      eng::Delegate<PanZoom::PanZoomData>(this, &HomeViewCameraRotation::OnEndDrag);
}

// Must name the same events and handlers as Register, or a disabled component would go on
// receiving drags.
void HomeViewCameraRotation::Deregister(PanZoom* source) {
  if (!source) return;
  source->onPanZoomStarNativeEvent -=
      eng::Delegate<PanZoom::PanZoomData>(this, &HomeViewCameraRotation::OnBeginDrag);
  source->onPanZoomNativeEvent -= eng::Delegate<PanZoom::PanZoomData>(this, &HomeViewCameraRotation::OnDrag);
  source->onPanZoomEndNativeEvent -=
      eng::Delegate<PanZoom::PanZoomData>(this, &HomeViewCameraRotation::OnEndDrag);
}

void HomeViewCameraRotation::SetPanZoom(PanZoom* source) {
  // A disabled component only stores the source, because OnEnable subscribes to it later;
  // subscribing here too would register the handlers twice.
  const bool live = IsActiveAndEnabled();
  if (live) Deregister(panZoom.Get());
  panZoom = source;
  if (live) Register(source);
}

float HomeViewCameraRotation::RigHeight() const {
  return parentTransform ? parentTransform->GetLocalPosition().y : 0.0f;
}

glm::vec3 HomeViewCameraRotation::GetCameraClampPos(const glm::vec3& position) const {
  return {eng::Clamp(position.x, kMinX, kMaxX), RigHeight(), eng::Clamp(position.z, kMinZ, kMaxZ)};
}

void HomeViewCameraRotation::Start() {
  const glm::vec3 p =
      GetCameraClampPos(parentTransform ? parentTransform->GetLocalPosition() : glm::vec3(0.0f));
  defaultPosOriginal = p;
  initPos = PanPositionOf(p);
  // Holds a pan position in x and y, not a point in space: a rig at x 2, z 3 is stored as (3, -2,
  // 0).
  defaultPos = glm::vec3(initPos, 0.0f);
  currentPos = glm::vec2(0.0f);
}

void HomeViewCameraRotation::OnBeginDrag(PanZoom::PanZoomData) {
  const glm::vec3 p =
      GetCameraClampPos(parentTransform ? parentTransform->GetLocalPosition() : glm::vec3(0.0f));
  // Restarts from where the rig is now, perhaps still easing, so the drag continues from what is
  // on screen.
  initPos = PanPositionOf(p);
  currentPos = glm::vec2(0.0f);
}

void HomeViewCameraRotation::OnDrag(PanZoom::PanZoomData data) {
  const float height = static_cast<float>(eng::Screen::Height());
  if (height <= 0.0f) return;
  // On a screen 1000 high, a 100-unit drag to the right gives 100 / 5000 * 60 = 1.2, which raises
  // the rig's z goal by 1.2.
  currentPos = (data.currentPosition1 - data.initialPosition1) / (height * 5.0f) * SpeedValue;
}

void HomeViewCameraRotation::OnEndDrag(PanZoom::PanZoomData) {
  initPos += currentPos;
  currentPos = glm::vec2(0.0f);
  // A pending return from a focus would pull the rig away from where the user just dragged it.
  CancelInvoke();
}

void HomeViewCameraRotation::LateUpdate() {
  const glm::vec2 s = currentPos + initPos;
  // Reverses PanPositionOf, so the two must change together. The clamp applies to the goal, while
  // initPos itself may lie outside the rectangle until the next drag begins.
  finalPos = GetCameraClampPos(glm::vec3(-s.y, RigHeight(), s.x));
  const float t = 2.0f * eng::Time::DeltaTime();
  if (parentTransform)
    parentTransform->SetLocalPosition(eng::Lerp(parentTransform->GetLocalPosition(), finalPos, t));
  if (outerCam) outerCam->fieldOfView = eng::Lerp(outerCam->fieldOfView, fovTemp, t);
}

void HomeViewCameraRotation::SetTarget(ElementViewBaseController& element) {
  BaseElementView* view = element.view3d.Get();
  if (!view || !element.data || element.data->MaxLimit <= 0) return;
  // The casts keep the fraction: 3 made of 12 gives 0.25, where integer division would give 0. The
  // check above rules out dividing by zero.
  const float ratio =
      static_cast<float>(element.data->CurrentElementsMade()) / static_cast<float>(element.data->MaxLimit);
  eng::Transform* target = view->GetElementTransform(ratio);
  if (!target) return;
  SetTarget(target->GetPosition());
}

void HomeViewCameraRotation::SetTarget(const glm::vec3& position) {
  initPos = PanPositionOf(GetCameraClampPos(position));
  fovTemp = kFocusFieldOfView;
  // Cancelled before it is scheduled again, so a second focus gets its full wait and isn't cut
  // short by the first one's return.
  CancelInvoke();
  Invoke("SetCameraPreviousPos", kFocusSeconds, [this] { SetCameraPreviousPos(); });
}

void HomeViewCameraRotation::SetCameraPreviousPos() {
  initPos = glm::vec2(defaultPos.x, defaultPos.y);
  fovTemp = kRestFieldOfView;
}

void HomeViewCameraRotation::SetCameraPreviousPosInstant() {
  // The goals are reset along with the pose; otherwise the next LateUpdate would ease back towards
  // the old focus.
  SetCameraPreviousPos();
  if (parentTransform) parentTransform->SetLocalPosition(defaultPosOriginal);
  if (outerCam) outerCam->fieldOfView = kRestFieldOfView;
}

float HomeViewCameraRotation::ClampAngle(float angle, float from, float to) {
  return InnerViewDirection::ClampAngle(angle, from, to);
}
