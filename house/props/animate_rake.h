#pragma once
// A tool that swings twice when asked: out to its swing pose and back to rest, two times.
#include <glm/vec3.hpp>

#include "platform/routine/routine.h"
#include "platform/scene/component.h"

class AnimateRake : public eng::Component {
  DW_COMPONENT(AnimateRake)

 public:
  bool IsAnimating = false;
  bool IsRotateX = false;
  bool IsRotateY = false;
  bool IsRotateZ = true;
  // Degrees added to the rest angle on the axes that swing.
  float RotateX = 0.0f;
  float RotateY = 0.0f;
  float RotateZ = 30.0f;

  // Captures the rest rotation.
  void Awake() override;
  // Starts the double swing; does nothing while one runs.
  void AnimateMe();
  // The swing stops with the object; a later AnimateMe must be able to start a new one.
  void OnDisable() override { IsAnimating = false; }
  const glm::vec3& RestRotation() const { return rest_; }

 private:
  eng::Routine Swing();
  glm::vec3 SwingPose() const;
  glm::vec3 rest_{0.0f};
};
