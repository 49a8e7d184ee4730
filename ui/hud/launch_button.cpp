/*
 * Readiness here follows from the two hold-off flags alone.
 */
#include "ui/hud/launch_button.h"

eng::TimeSpan LaunchButton::GetRemainingTime() { return eng::TimeSpan{}; }

void LaunchButton::UpdateTimer() { isReadyToPlay = !isTempOff && !isDisable; }
