#pragma once
// Tilts the spray gun toward the piece by where it is: pitch follows the gun's world height and
// yaw its world x, each interpolated between two authored angles over an authored range, on top of
// the gun's local angles at start.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/component.h"

class RotateGunBasedOnPos : public eng::Component {
  DW_COMPONENT(RotateGunBasedOnPos)

 public:
  glm::vec3 defaultAngle{0.0f};
  // (low, high) world y and world x of the gun.
  glm::vec2 screenHeight{0.0f, 1.0f};
  glm::vec2 screenWidth{-1.0f, 1.0f};
  // Degrees at the low and at the high end.
  glm::vec2 pitchValues{0.0f, 0.0f};
  glm::vec2 yawValues{0.0f, 0.0f};

  void Start() override;
  void Update() override;
};
