#pragma once
// The primary-pointer input an activity reads. Positions are pixels from the bottom-left corner.
#include <glm/vec2.hpp>

class MyInputInterface {
 public:
  virtual ~MyInputInterface() = default;
  virtual bool IsTouchDown() = 0;
  virtual bool IsTouch() = 0;
  virtual bool IsTouchUp() = 0;
  virtual glm::vec2 GetMousePosition() = 0;
  // Fractions of the screen's width and height, each clamped to 0..1.
  virtual glm::vec2 GetMousePosition01() = 0;
  virtual bool IsInputActive() = 0;
  virtual void SetInputActive(bool active) = 0;
};
