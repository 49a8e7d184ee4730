/*
 * Holds one process-wide pair of gesture handles that Set replaces together, and counts touches
 * with a mouse fallback.
 */
#include "house/gestures/gesture_sources.h"

#include "platform/input/input.h"

namespace {

struct Sources {
  eng::Ref<PanZoom> pan;
  eng::Ref<PinchZoom> pinch;
};

Sources& Installed() {
  static Sources sources;
  return sources;
}

}  // namespace

namespace GestureSources {

void Set(PanZoom* panZoom, PinchZoom* pinchZoom) {
  Installed().pan = panZoom;
  Installed().pinch = pinchZoom;
}

PanZoom* GetPanZoom() { return Installed().pan.Get(); }
PinchZoom* GetPinchZoom() { return Installed().pinch.Get(); }

}  // namespace GestureSources

int GestureTouchCount() {
  const int touches = eng::Input::TouchCount();
  // Real touches win, so a finger that also drives the mouse button is not counted twice.
  if (touches > 0) return touches;
  return eng::Input::GetMouseButton(0) ? 1 : 0;
}
