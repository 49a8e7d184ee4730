/*
 * Raises targetFunction when the component's one developer button is pressed, and describes that
 * button to InspectorRegistry.
 */
#include "core/devtools/button_inspector_component.h"

#include "core/devtools/inspector_registry.h"

// An event with no listener raises nothing, so an unwired button is harmless.
void ButtonInspectorComponent::CallTargetFunction() { targetFunction.Invoke(); }

void ButtonInspectorComponent::RegisterInspector() {
  if (InspectorRegistry::Find(typeid(ButtonInspectorComponent))) return;
  InspectorRegistry::DeclareClass<ButtonInspectorComponent, eng::Component>("ButtonInspectorComponent");
  InspectorRegistry::AddField<ButtonInspectorComponent>({"targetFunction", "eng::EventList<>", {}});
  // The default ButtonInspector is RuntimeOnly with no arguments, so the button is listed while
  // the game runs and is called without asking for confirmation.
  InspectorRegistry::AddMethodButton<ButtonInspectorComponent>("CallTargetFunction", ButtonInspector(),
                                                               &ButtonInspectorComponent::CallTargetFunction);
}
