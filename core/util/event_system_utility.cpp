#include "core/util/event_system_utility.h"

#include "platform/ui/event_system.h"

void EventSystemUtility::SetActiveInput(bool active) {
  // Looked up on every call rather than cached: the event system belongs to the engine, and a
  // cached pointer would outlive an engine that is replaced (tools and tests make several).
  if (eng::EventSystem* eventSystem = eng::EventSystem::Current()) eventSystem->SetEnabled(active);
}

bool EventSystemUtility::IsInputActive() {
  eng::EventSystem* eventSystem = eng::EventSystem::Current();
  return !eventSystem || eventSystem->IsEnabled();
}
