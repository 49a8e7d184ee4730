/*
 * Polls the primary button every frame; without a callback, presses are ignored.
 */
#include "ui/touch/screen_tap_detection.h"

#include "platform/input/input.h"

void ScreenTapDetection::Update() {
  if (onScreenTap && eng::Input::GetMouseButtonDown(0)) onScreenTap();
}
