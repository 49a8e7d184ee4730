#pragma once
// Whether what a wood-shop step works on is drawn inside the view of the camera that shows it.
#include <string>

#include <glm/vec3.hpp>

#include "platform/render/bounds.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"

namespace woodshop_test {

// In front of the camera and inside its viewport.
inline bool InView(const eng::Camera& camera, const glm::vec3& world) {
  const glm::vec3 v = camera.WorldToViewportPoint(world);
  return v.z > camera.nearClipPlane && v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
}

// Every corner of the box around what the object and its children draw; "" when all are in view,
// else which corner is not (for a failure message).
inline std::string DrawnOutsideView(const eng::Camera& camera, const eng::GameObject& object) {
  for (const eng::MeshRenderer* r : object.GetComponentsInChildren<eng::MeshRenderer>()) {
    const eng::Bounds b = r->GetBounds();
    for (int k = 0; k < 8; ++k) {
      const glm::vec3 corner((k & 1) ? b.GetMax().x : b.GetMin().x, (k & 2) ? b.GetMax().y : b.GetMin().y,
                             (k & 4) ? b.GetMax().z : b.GetMin().z);
      if (!InView(camera, corner)) {
        const glm::vec3 v = camera.WorldToViewportPoint(corner);
        return r->GetGameObject()->GetName() + " corner at viewport (" + std::to_string(v.x) + ", " +
               std::to_string(v.y) + ", depth " + std::to_string(v.z) + ")";
      }
    }
  }
  return "";
}

}  // namespace woodshop_test
