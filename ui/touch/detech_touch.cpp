#include "ui/touch/detech_touch.h"

#include "platform/input/input.h"

void DetechTouch::Update() {
  if (!isActive || !onTouchDetect || eng::Input::TouchCount() != touchCount) return;
  // The callback may clear or replace onTouchDetect; the copy keeps the running one alive.
  const auto callback = onTouchDetect;
  callback(this);
}
