#pragma once
// The gesture panel of the house HUD, for the cameras that steer by it. The screen that owns the panel
// installs its PanZoom and PinchZoom here; a camera enabled while none is installed keeps what it was
// given. The handles read empty once the panel goes away.
//
// GestureTouchCount: fingers on the screen, with a pressed left mouse button (and no finger) counting as
// one, so one-finger steering works with a mouse.
#include "house/gestures/pan_zoom.h"
#include "house/gestures/pinch_zoom.h"
#include "platform/scene/ref.h"

namespace GestureSources {

void Set(PanZoom* panZoom, PinchZoom* pinchZoom);
PanZoom* GetPanZoom();
PinchZoom* GetPinchZoom();

}  // namespace GestureSources

int GestureTouchCount();
