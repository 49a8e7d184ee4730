#pragma once
// Builds the 3D house of a home definition in code: the scene the view registry, the rows and the cameras
// work on. Call it while the house scene is built, before the registry looks for views:
//
//   HomeView* home = HouseContent::Build(viewParent, homeDefinition);   // under GameManager.viewParent
//   HomeViewCameraRotation* outside = HouseContent::BuildOuterCamera(nullptr);   // GameManager.OuterCamera
//   outside->SetPanZoom(hudPanZoom);
//   viewManager.Init(viewParent);
//
// What it makes, under "<HomeID>" (HomeView):
//   "<RoomID>" (RoomView), one per room the layout places, at its place in the house. An interior room
//     holds its "Shell" (the bare floor plate), a "TapTarget" (box collider over the room: the room's tap
//     handler goes here), its camera rig (inactive; RoomView.scrollCamera), "NavPoints" and one small
//     object shown only while the room is selected (inactive).
//   "<ElementID>" (StandardElementView) under its room for each element with a model: one child per piece
//     (mesh, dissolve material, instance provider, reveal data and set-up, a version colour component for
//     elements with versions, the reveal part) with equal slices of the progress, and a "CameraPos_<piece>"
//     point per piece for the room camera. Elements without versions trade their reveal material for a
//     plain one when they complete, and their view goes inert.
//   "Sun", a directional light.
#include "house/cameras/home_view_camera_rotation.h"
#include "house/data/home_element.h"
#include "house/views/home_view.h"
#include "platform/scene/transform.h"

namespace HouseContent {

// Never nullptr; a room or element the house has no model for is logged and left out.
HomeView* Build(eng::Transform* parent, const HomeElement& home);
// The outside camera object ("OuterCamera"), resting over the middle of the house.
HomeViewCameraRotation* BuildOuterCamera(eng::Transform* parent);

}  // namespace HouseContent
