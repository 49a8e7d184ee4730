#pragma once
// Draws the view volume of the camera on its object while authoring: a wire box for an orthographic
// camera, the frustum between the clip planes for a perspective one, placed by the object's position
// and rotation (its scale ignored). The engine has no gizmo drawing yet, so OnDrawGizmos measures the
// lines and hands them to DrawGizmoLines, which draws nothing; the lines are what a drawing pass
// would show.
#include <array>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/camera.h"
#include "platform/scene/component.h"

class CameraFrustumGizmo : public eng::Component {
  DW_COMPONENT(CameraFrustumGizmo)

 public:
  bool enableGizmos = true;
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};

  // Called by a tool each time it draws gizmos; nothing without enableGizmos or a camera.
  void OnDrawGizmos();
};

// The box an orthographic camera sees, in its own space (centre and size).
struct OrthographicViewBox {
  glm::vec3 center{0.0f};
  glm::vec3 size{0.0f};
};
OrthographicViewBox OrthographicViewBoxOf(const eng::Camera& camera);

using GizmoLine = std::pair<glm::vec3, glm::vec3>;
// The twelve edges of the camera's view volume in world space (near face, far face, sides).
std::array<GizmoLine, 12> CameraViewVolumeLines(const eng::Camera& camera);
// The developer drawing pass for gizmo lines; a no-op until the engine draws gizmos.
void DrawGizmoLines(const std::array<GizmoLine, 12>& lines, const glm::vec4& color);
