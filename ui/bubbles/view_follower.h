#pragma once
// Keeps an object laid out in a camera's view space where it was laid out: each frame the object takes
// the camera's world position and rotation, and its x and y scale follow the camera's zoom (field of
// view) and aspect against the ones the layout was made for. A point authored at view position
// (x, y, z) under it therefore stays at the same place on screen while the camera slides, turns or
// zooms. The reward bubbles' paths hang under one.
//
//   auto* follow = manager->AddComponent<ViewFollower>();
//   follow->SetView(houseCamera);   // takes the camera's present field of view and aspect as the layout's
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class ViewFollower : public eng::Component {
  DW_COMPONENT(ViewFollower)

 public:
  eng::Ref<eng::Camera> view;
  // What the layout under the object was made for.
  float layoutFieldOfView = 60.0f;
  float layoutAspect = 9.0f / 16.0f;

  // Follows `camera` from now on, its present field of view and aspect taken as the layout's, and
  // moves there at once.
  void SetView(eng::Camera* camera);
  // Moves to the camera's pose and zoom now; nothing without a camera.
  void Follow();

  void LateUpdate() override { Follow(); }
};
