#pragma once
// Self-running motions that scenes attach to objects. Each reads its fields (set in the scene or
// template) and moves its own object every frame on game time; none needs a caller.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

namespace eng {
class RectTransform;
}

// A sawtooth pulse: local scale = lerp(scaleMin, scaleMax, repeat(game clock x speed, 1)).
class PumpingEffect : public eng::Component {
  DW_COMPONENT(PumpingEffect)

 public:
  float speed = 1.0f;
  glm::vec3 scaleMin{1.0f};
  glm::vec3 scaleMax{1.1f};
  void Update() override;
};

// Adds rotSpeed degrees a second about Z (IsRotateOnZ) or else Y to the world angles.
class rotate : public eng::Component {
  DW_COMPONENT(rotate)

 public:
  float rotSpeed = 90.0f;
  eng::Transform* trans = nullptr;
  glm::vec3 rotation{0.0f};
  bool IsRotateOnZ = false;
  void OnEnable() override;
  void Update() override;
};

// 100 degrees a second about Y from the angles it started with.
class Rotate : public eng::Component {
  DW_COMPONENT(Rotate)

 public:
  glm::vec3 angle{0.0f};
  void Start() override;
  void Update() override;
};

// Turns about its own axes by speed x frame time degrees; optionally from a random start.
class ContinueRotation : public eng::Component {
  DW_COMPONENT(ContinueRotation)

 public:
  glm::vec3 speed{1.0f};
  bool randomInStart = false;
  bool randomOnEnable = false;
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  void RandomTurn();
};

// Adds sin(game clock x speed) x offset to its local X each frame.
class MoveAnimation : public eng::Component {
  DW_COMPONENT(MoveAnimation)

 public:
  float speed = 1.0f;
  float offset = 1.0f;
  void Update() override;
};

// Circles about its start: InitPosition + (cos(delta speed.x) offset.x, sin(delta speed.y) offset.y) / 2.
class WaveFunction : public eng::Component {
  DW_COMPONENT(WaveFunction)

 public:
  glm::vec2 speed{1.0f};
  glm::vec2 offset{1.0f};
  bool randomInStart = false;
  glm::vec3 InitPosition{0.0f};
  float delta = 0.0f;
  void Start() override;
  void Update() override;
};

// Sweeps its anchored X across eight widths and jumps back; a zero width stands still (the rate would be
// infinite).
class RepeatMove : public eng::Component {
  DW_COMPONENT(RepeatMove)

 public:
  float scale = 1.0f;
  float timeScale = 1.0f;
  float timeRate = 0.0f;
  eng::Ref<eng::RectTransform> rectTransform;  // its rectangle, taken at the start
  float width = 0.0f;
  void Start() override;
  void Update() override;
};

// Destroys its object once its particle system has stopped and no particle is left, checked every 0.1 s.
// An object without a particle system is left alone.
class ParticleAutoDestroy : public eng::Component {
  DW_COMPONENT(ParticleAutoDestroy)

 public:
  eng::Ref<eng::Component> particles;
  void OnEnable() override;

 private:
  eng::Routine Check();
};
