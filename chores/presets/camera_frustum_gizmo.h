#pragma once
// Draws the view volume of the camera on its object in the developer drawing (platform/render/
// gizmos.h): a wire box for an orthographic camera, the frustum between the clip planes for a
// perspective one, placed by the object's position and rotation (its scale ignored). The first
// drawing uses `color` as set; from then on it is drawn opaque.
#include <array>
#include <utility>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/camera.h"
#include "platform/render/gizmos.h"
#include "platform/scene/component.h"

class CameraFrustumGizmo : public eng::Component, public eng::GizmoDrawer {
  DW_COMPONENT(CameraFrustumGizmo)

 public:
  bool enableGizmos = true;
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};

  void OnEnable() override;
  void OnDisable() override;
  // Nothing without enableGizmos or a camera on the object.
  void OnDrawGizmos(eng::Gizmos& gizmos) override;
};

// The box an orthographic camera sees, in its own space (centre and size).
struct OrthographicViewBox {
  glm::vec3 center{0.0f};
  glm::vec3 size{0.0f};
};
OrthographicViewBox OrthographicViewBoxOf(const eng::Camera& camera);

// The twelve edges of the camera's view volume in world space: near face, far face, then the sides.
std::array<std::pair<glm::vec3, glm::vec3>, 12> CameraViewVolumeLines(const eng::Camera& camera);
