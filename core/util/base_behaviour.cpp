#include "core/util/base_behaviour.h"

void BaseBehaviour::Start() { loopRoutine = StartCoroutine(Repeat()); }

void BaseBehaviour::OnDestroy() {
  if (loopRoutine.IsRunning()) StopCoroutine(loopRoutine);
}

void BaseBehaviour::Loop() { loopEvent.Invoke(); }

eng::Routine BaseBehaviour::Repeat() {
  // The first segment runs inside StartCoroutine, before the handle is stored: wait for it.
  co_await eng::NextFrame();
  while (loopRoutine) {
    Loop();
    co_await eng::WaitForSeconds(repeatRate);
  }
}
