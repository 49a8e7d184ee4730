#pragma once
// Turns a finished piece about its own vertical axis while the player drags: 0.4 degrees per pixel,
// rightward and upward drags turning the same way (so a diagonal up-left drag cancels out). It reads
// the engine's pointer, not a run's input: the piece stays draggable after its step is over.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/component.h"

class RotateByDrag : public eng::Component {
  DW_COMPONENT(RotateByDrag)

 public:
  float _sensitivity = 0.4f;
  glm::vec2 _mouseReference{0.0f};
  glm::vec2 _mouseOffset{0.0f};
  glm::vec3 _rotation{0.0f};
  bool _isRotating = false;

  void Start() override;
  void Update() override;
};
