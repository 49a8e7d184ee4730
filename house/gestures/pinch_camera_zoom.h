#pragma once
// Two pinch-to-zoom components over the raw touches that drive a camera themselves. Nothing in the house
// uses them; they are kept for scenes that want a camera zoomed without the gesture panel.
//   PinchZoom1     field of view (or orthographic size) follows the change in finger distance,
//                  clamped to [15, 60] (size at least 0.1)
//   PinchAndZoom   zooms in on the point under the fingers' midpoint: field of view in [3, 29], the camera
//                  sliding towards that point as it narrows; MoveBack returns it to rest over 0.3 s
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class PinchZoom1 final : public eng::Component {
  DW_COMPONENT(PinchZoom1)

 public:
  float perspectiveZoomSpeed = 0.5f;
  float orthoZoomSpeed = 0.5f;
  eng::Ref<eng::Camera> _camera;

  void Update() override;
};

class PinchAndZoom final : public eng::Component {
  DW_COMPONENT(PinchAndZoom)

 public:
  float perspectiveZoomSpeed = 0.05f;
  eng::Ref<eng::Camera> _camera;
  bool touchStart = false;
  float groundZ = 0.0f;
  glm::vec3 ToPosition{0.0f};
  glm::vec2 StartPos0{0.0f}, StartPos1{0.0f}, StartPosToZoom{0.0f};

  void Update() override;
  void MoveBack();
  // The world point under a screen point on the plane facing forward through depth groundZ.
  glm::vec3 GetWorldPosition(glm::vec2 screenPoint) const;
  void FOV(float value);
};

// Finger distance at the previous frame and now, for the first two touches.
void PinchDistances(float& previous, float& current);
