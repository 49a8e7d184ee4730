/*
 * Steers the camera by two things the other methods change: whether targetTransform is set, and
 * which transform is the camera's parent. StartFlight sets both, RemoveTarget undoes them, and
 * Update then moves the camera in local space, so the parent decides where it settles. The camera
 * is reached through Camera(), which can give null.
 */
#include "house/cameras/scroll_camera.h"

#include <glm/geometric.hpp>

#include "house/cameras/inner_view_direction.h"
#include "house/views/base_element_view.h"
#include "platform/render/math_util.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"

// Looked up on first need and then kept; while it is empty every call tries again, so an orbit
// controller wired after Start still works.
eng::Transform* ScrollCamera::Camera() {
  if (!cameraTransform && rotationTransform && rotationTransform->getCamera)
    cameraTransform = rotationTransform->getCamera->GetTransform();
  return cameraTransform.Get();
}

void ScrollCamera::Start() { Camera(); }

void ScrollCamera::RemoveTarget() {
  targetTransform.Reset();
  flying_ = false;
  if (eng::Transform* camera = Camera()) {
    if (camera->GetParent() != GetTransform()) camera->SetParent(GetTransform(), true);
  }
}

void ScrollCamera::SwitchCameraParent() {
  eng::Transform* camera = Camera();
  if (camera && targetPositionTransform) camera->SetParent(targetPositionTransform.Get(), true);
}

bool ScrollCamera::StartFlight(eng::Transform* target, eng::Transform* position) {
  if (!target || !position || !Camera()) return false;
  targetTransform = target;
  if (rotationTransform) rotationTransform->DoZoomOut();
  // Must be set before SwitchCameraParent, which takes the new parent from it.
  targetPositionTransform = position;
  SwitchCameraParent();
  flying_ = true;
  return true;
}

bool ScrollCamera::StartFlight(BaseElementView& view, float ratio) {
  return StartFlight(view.GetElementTransform(ratio), view.GetCameraPosTransform(ratio));
}

void ScrollCamera::Update() {
  eng::Transform* camera = Camera();
  if (!camera) return;
  const float dt = eng::Time::DeltaTime();
  if (!targetTransform) {
    // RemoveTarget clears flying_, so this runs once per lost target.
    if (flying_) RemoveTarget();  // the target went away mid-flight
    if (rotationTransform)
      camera->SetLocalPosition(
          eng::Lerp(camera->GetLocalPosition(), rotationTransform->initialCamPos, 4.0f * dt));
    return;
  }
  const glm::vec3 toTarget = targetTransform->GetPosition() - camera->GetPosition();
  // Closer than 0.0001 units there is no usable direction to turn to.
  if (glm::dot(toTarget, toTarget) > 1e-8f) {
    const glm::quat look = eng::LookRotation(toTarget);
    camera->SetRotation(glm::slerp(camera->GetRotation(), look, eng::Clamp01(3.0f * dt)));
  }
  camera->SetLocalPosition(eng::Lerp(camera->GetLocalPosition(), glm::vec3(0.0f), 2.0f * dt));
}
