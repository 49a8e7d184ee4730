#pragma once
// Makes its object (with the colliders on it and below it) a physics body.
//   dynamic    moved by the simulation: gravity, forces, collisions; the world writes its
//              position and rotation back to the transform after every fixed step
//   kinematic  moved only by its transform (or MovePosition / MoveRotation); it pushes dynamic
//              bodies and lets its colliders raise trigger callbacks
// Changing mass, kinematic or gravity takes effect at the next fixed step. Velocities are world
// units (and radians) per second.
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/component.h"

namespace eng {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

namespace RigidbodyConstraints {
inline constexpr std::uint32_t kNone = 0;
inline constexpr std::uint32_t kFreezePositionX = 1u << 1;
inline constexpr std::uint32_t kFreezePositionY = 1u << 2;
inline constexpr std::uint32_t kFreezePositionZ = 1u << 3;
inline constexpr std::uint32_t kFreezeRotationX = 1u << 4;
inline constexpr std::uint32_t kFreezeRotationY = 1u << 5;
inline constexpr std::uint32_t kFreezeRotationZ = 1u << 6;
inline constexpr std::uint32_t kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ;
inline constexpr std::uint32_t kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ;
inline constexpr std::uint32_t kFreezeAll = kFreezePosition | kFreezeRotation;
}  // namespace RigidbodyConstraints

class Rigidbody : public Component {
  DW_COMPONENT(Rigidbody)

 public:
  float drag = 0.0f;
  float angularDrag = 0.05f;
  std::uint32_t constraints = RigidbodyConstraints::kNone;

  float GetMass() const { return mass_; }
  // Positive and finite; anything else is logged and ignored.
  void SetMass(float mass);
  bool IsKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);
  bool GetUseGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);

  glm::vec3 GetVelocity() const { return velocity_; }
  void SetVelocity(const glm::vec3& v);
  glm::vec3 GetAngularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(const glm::vec3& w);

  // Force and Acceleration act over the next fixed step; Impulse and VelocityChange at once.
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

  glm::vec3 GetPosition() const;
  glm::quat GetRotation() const;
  void MovePosition(const glm::vec3& position);
  void MoveRotation(const glm::quat& rotation);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  float mass_ = 1.0f;
  bool kinematic_ = false;
  bool useGravity_ = true;
  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};
  bool velocitySet_ = false;
  bool angularVelocitySet_ = false;
  bool settingsChanged_ = true;
  // Accumulated until the next step: forces (mass-scaled), accelerations, impulses, velocity changes.
  glm::vec3 force_{0.0f}, torque_{0.0f};
  glm::vec3 impulse_{0.0f}, angularImpulse_{0.0f};
};

}  // namespace eng
