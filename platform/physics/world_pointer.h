#pragma once
// Pointer events on 3D objects: the UI event system casts the main camera's ray through the
// primary pointer into the physics world and sends IPointer3DHandler callbacks to the object
// whose collider is hit first. Call InstallWorldPointerEvents once per engine (the app does, after
// making the engine); without it no object gets those callbacks.
#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>

#include "platform/physics/physics.h"
#include "platform/ui/event_system.h"
#include "platform/ui/world_raycaster.h"

namespace eng {

class PhysicsWorldRaycaster final : public IWorldRaycaster {
 public:
  explicit PhysicsWorldRaycaster(std::uint32_t layerMask = Physics::kDefaultRaycastLayers)
      : layerMask_(layerMask) {}
  // The object that owns the collider hit (triggers count as the physics settings say).
  std::optional<WorldHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                  float maxDistance) override;

 private:
  std::uint32_t layerMask_;
};

// The ray from Camera::Main() through a screen point (pixels, y from the bottom); nothing when
// there is no main camera.
std::optional<ScreenRay> MainCameraScreenRay(glm::vec2 screenPoint);

// Gives the event system the physics ray cast and the main camera's screen ray.
void InstallWorldPointerEvents(EventSystem& events);

}  // namespace eng
