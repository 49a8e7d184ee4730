#pragma once
// The base of every activity's controller, found on the root of the activity's template. The run
// sets baseGameManager before Init and switches the input on right after it. MyUpdate is not an
// engine callback: only the run calls it, so it never runs after completion or teardown.
#include "platform/scene/component.h"

class BaseGameManager;

class GameController : public eng::Component {
  DW_COMPONENT(GameController)

 public:
  BaseGameManager* baseGameManager = nullptr;

  virtual void MyUpdate() {}
  virtual void Init() {}
};
