#pragma once
// Queries and settings of the current engine's physics world.
//
// Ray casts see every enabled collider on an active object whose layer is in the mask, at its
// transform's current placement (transforms are synced before each query). Mesh colliders are hit
// on the front of their triangles only; a ray that starts inside a primitive collider does not
// hit that collider. Layer 2 ("Ignore Raycast") is left out of the default mask. Triggers are hit
// when queries hit triggers (the default) or when asked with QueryTriggerInteraction::Collide.
// The fixed step runs the simulation (PhysicsWorld::Step, hooked to the engine's Physics phase).
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/raycast_hit.h"
#include "platform/render/ray.h"

namespace eng {

class Physics {
 public:
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The nearest hit within maxDistance along the direction (normalised here), or nothing.
  static std::optional<RaycastHit> Raycast(
      const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
      std::uint32_t layerMask = kDefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::optional<RaycastHit> Raycast(
      const Ray& ray, float maxDistance = kInfinity, std::uint32_t layerMask = kDefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every collider hit (its nearest point), nearest first.
  static std::vector<RaycastHit> RaycastAll(
      const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
      std::uint32_t layerMask = kDefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  static glm::vec3 GetGravity();
  static void SetGravity(const glm::vec3& gravity);
  static bool GetQueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  // Pushes every transform change to the physics world now (queries and steps do it anyway).
  static void SyncTransforms();
};

}  // namespace eng
