#pragma once
// Calls onScreenTap in every frame in which the primary pointer went down, anywhere on the screen,
// over UI or not, and also while the UI input lock holds (it reads the raw input).
#include <functional>

#include "platform/scene/component.h"

class ScreenTapDetection : public eng::Component {
  DW_COMPONENT(ScreenTapDetection)

 public:
  std::function<void()> onScreenTap;
  // Nothing reads it; the detector reports every press whatever it holds.
  bool waitForInteraction = false;

  void Update() override;
};
