#pragma once
// Assembles the camera objects of the house.
//
// Room rig (one per room; starts inactive: the room's selection shows it):
//   "CameraRig"  ScrollCamera + InnerViewDirection (the rig is also the yaw pivot)
//     "Camera"   Camera at `cameraRest` (local), looking along the rig's forward
// Outside camera (GameManager's OuterCamera; active):
//   "OuterCamera"  HomeViewCameraRotation
//     "Rig"        slides over the ground at `rigRest` (local)
//       "Camera"   Camera tagged "MainCamera" at `cameraOffset` from the rig, looking at the rig's origin
#include <glm/vec3.hpp>

#include "house/cameras/home_view_camera_rotation.h"
#include "house/cameras/inner_view_direction.h"
#include "house/cameras/scroll_camera.h"

namespace CameraRigs {

ScrollCamera* BuildRoomRig(eng::Transform* parent, const glm::vec3& rigPosition, const glm::vec3& cameraRest,
                           float yawDegrees = 0.0f);
HomeViewCameraRotation* BuildOuterCamera(eng::Transform* parent, const glm::vec3& rigRest,
                                         const glm::vec3& cameraOffset);

}  // namespace CameraRigs
