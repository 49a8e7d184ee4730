#pragma once
// How an entrance animation brings its object in, and which punch an ObjectAnimate plays.

enum class AnimationType {
  None = 0,
  FromLeftPosition = 1,
  FromRightPosition = 2,
  FromTopPosition = 3,
  FromBottomPosition = 4,
  Scale = 5,
};

enum class AnimateType {
  Shake = 0,
};
