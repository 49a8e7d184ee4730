/*
 * Keeps both times in one pair; a resume with no earlier pause reports 0 as pause time.
 */
#include "core/startup/app_minimize_event.h"

#include "platform/time/time.h"

void AppMinimizeEvent::OnApplicationPause(bool paused) {
  if (paused) {
    timeForMinimize.first = eng::Time::RealtimeSinceStartup();
  } else {
    timeForMinimize.second = eng::Time::RealtimeSinceStartup();
    onAppMinimize.Invoke(timeForMinimize);
  }
}
