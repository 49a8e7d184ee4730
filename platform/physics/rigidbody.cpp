/*
 * Keeps a body's settings, velocities and summed pushes until PhysicsWorld, a friend class, picks
 * them up. Most setters only store a value and raise a flag, while the position and rotation calls
 * go straight to the transform. Enabling and disabling add the body to the world and remove it.
 */
#include "platform/physics/rigidbody.h"

#include <cmath>

#include "platform/log/log.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace eng {

void Rigidbody::SetMass(float mass) {
  // The negated test also refuses NaN, since every ordered comparison with NaN is false; isfinite
  // refuses infinity.
  if (!(mass > 0.0f) || !std::isfinite(mass)) {
    Log::Error("Rigidbody on \"{0}\": mass {1} must be positive; kept {2}", GetName(), mass, mass_);
    return;
  }
  mass_ = mass;
  settingsChanged_ = true;
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (kinematic_ == kinematic) return;
  kinematic_ = kinematic;
  settingsChanged_ = true;
}

void Rigidbody::SetUseGravity(bool useGravity) {
  if (useGravity_ == useGravity) return;
  useGravity_ = useGravity;
  settingsChanged_ = true;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
  velocity_ = v;
  velocitySet_ = true;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
  angularVelocity_ = w;
  angularVelocitySet_ = true;
}

// Calls add up, and each mode lands in one of two sums. Mass is applied at the time of the call:
// with mass 2, an Acceleration of 3 adds a force of 6, and a later SetMass does not rescale it.
void Rigidbody::AddForce(const glm::vec3& f, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      force_ += f;
      break;
    case ForceMode::Acceleration:
      force_ += f * mass_;
      break;
    case ForceMode::Impulse:
      impulse_ += f;
      break;
    case ForceMode::VelocityChange:
      impulse_ += f * mass_;
      break;
  }
}

void Rigidbody::AddTorque(const glm::vec3& t, ForceMode mode) {
  // Acceleration and VelocityChange are taken per unit of mass: the inertia is the world's.
  switch (mode) {
    case ForceMode::Force:
      torque_ += t;
      break;
    case ForceMode::Acceleration:
      torque_ += t * mass_;
      break;
    case ForceMode::Impulse:
      angularImpulse_ += t;
      break;
    case ForceMode::VelocityChange:
      angularImpulse_ += t * mass_;
      break;
  }
}

glm::vec3 Rigidbody::GetPosition() const { return GetTransform()->GetPosition(); }
glm::quat Rigidbody::GetRotation() const { return GetTransform()->GetRotation(); }
void Rigidbody::MovePosition(const glm::vec3& p) { GetTransform()->SetPosition(p); }
void Rigidbody::MoveRotation(const glm::quat& q) { GetTransform()->SetRotation(q); }

void Rigidbody::OnEnable() {
  // Raised before Add, so the body joins the world with its settings marked as changed.
  settingsChanged_ = true;
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->Add(this);
}

void Rigidbody::OnDisable() {
  // With no world there is nothing to leave, so a null result skips the removal.
  if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Remove(this);
}

}  // namespace eng
