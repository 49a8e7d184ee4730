#pragma once
// A component that raises loopEvent every repeatRate seconds of scaled time from its start until
// its destruction. Derived components override Loop to do their own work instead.
#include "platform/event/event.h"
#include "platform/routine/routine.h"
#include "platform/scene/component.h"

class BaseBehaviour : public eng::Component {
  DW_COMPONENT(BaseBehaviour)

 public:
  float repeatRate = 1.0f;
  eng::Event<> loopEvent;

  void Start() override;
  void OnDestroy() override;
  virtual void Loop();

 protected:
  eng::RoutineHandle loopRoutine;

 private:
  eng::Routine Repeat();
};
