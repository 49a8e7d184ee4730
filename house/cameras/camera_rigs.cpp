/*
 * Builds the room and outside camera hierarchies under a parent the caller gives, and links their
 * components to one another. Each builder returns the component that steers its camera, through
 * which the caller reaches the rest. The room rig is switched off before anything is added to it,
 * so its links are in place by the time it is activated.
 */
#include "house/cameras/camera_rigs.h"

#include "platform/render/camera.h"
#include "platform/render/math_util.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace CameraRigs {

ScrollCamera* BuildRoomRig(eng::Transform* parent, const glm::vec3& rigPosition, const glm::vec3& cameraRest,
                           float yawDegrees) {
  eng::GameObject* rig = eng::GameObject::Create("CameraRig", parent);
  // Inactive until the room is shown; creation (and the resting pose it captures) waits until then.
  rig->SetActive(false);
  rig->GetTransform()->SetLocalPosition(rigPosition);
  rig->GetTransform()->SetLocalEulerAngles({0.0f, yawDegrees, 0.0f});
  eng::GameObject* cameraObject = eng::GameObject::Create("Camera", rig->GetTransform());
  cameraObject->GetTransform()->SetLocalPosition(cameraRest);
  auto* camera = cameraObject->AddComponent<eng::Camera>();
  camera->fieldOfView = 60.0f;
  auto* orbit = rig->AddComponent<InnerViewDirection>();
  orbit->getCamera = camera;
  orbit->parentTransform = rig->GetTransform();
  // The yaw goal starts equal to the pivot's own yaw; left at 0, the orbit would slowly turn a
  // rotated rig away from its set direction.
  orbit->angleRotationY = yawDegrees;
  auto* scroll = rig->AddComponent<ScrollCamera>();
  scroll->rotationTransform = orbit;
  orbit->scrollCamera = scroll;
  return scroll;
}

HomeViewCameraRotation* BuildOuterCamera(eng::Transform* parent, const glm::vec3& rigRest,
                                         const glm::vec3& cameraOffset) {
  eng::GameObject* outer = eng::GameObject::Create("OuterCamera", parent);
  eng::GameObject* rig = eng::GameObject::Create("Rig", outer->GetTransform());
  rig->GetTransform()->SetLocalPosition(rigRest);
  eng::GameObject* cameraObject = eng::GameObject::Create("Camera", rig->GetTransform());
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform()->SetLocalPosition(cameraOffset);
  // The offset is measured from the rig, so its negative points from the camera back to the rig's
  // origin. It must not be zero, which has no direction.
  cameraObject->GetTransform()->SetLocalRotation(eng::LookRotation(-cameraOffset));
  auto* camera = cameraObject->AddComponent<eng::Camera>();
  // Matches the controller's initial goal, so the view doesn't zoom on the first frames.
  camera->fieldOfView = HomeViewCameraRotation::kRestFieldOfView;
  camera->farClipPlane = 200.0f;
  auto* rotation = outer->AddComponent<HomeViewCameraRotation>();
  rotation->parentTransform = rig->GetTransform();
  rotation->outerCam = camera;
  return rotation;
}

}  // namespace CameraRigs
