#pragma once
// Calls onScreenTap in every frame in which the primary pointer went down, anywhere on the screen,
// over UI or not, and also while the UI input lock holds (it reads the raw input).
#include <functional>

#include "platform/scene/component.h"

class ScreenTapDetection : public eng::Component {
  DW_COMPONENT(ScreenTapDetection)

 public:
  std::function<void()> onScreenTap;
  // Kept for the scenes that set it; the detector does not depend on it.
  bool waitForInteraction = false;

  void Update() override;
};
