#pragma once
// A developer button wired in the scene: pressing CallTargetFunction raises `targetFunction`, whose
// listeners the scene (or a developer) attached.
#include "platform/scene/component.h"
#include "platform/ui/event_list.h"

class ButtonInspectorComponent : public eng::Component {
  DW_COMPONENT(ButtonInspectorComponent)

 public:
  eng::EventList<> targetFunction;

  // A developer button. Does nothing while no listener is attached.
  void CallTargetFunction();

  // Declares the class and its button with InspectorRegistry.
  static void RegisterInspector();
};
