#pragma once
// The base of the wood shop's screens: a screen is shown and hidden by its own object's active flag.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

class UISystemBase : public eng::Component {
  DW_COMPONENT(UISystemBase)

 public:
  virtual void Display() { GetGameObject()->SetActive(true); }
  virtual void Hide() { GetGameObject()->SetActive(false); }
  virtual bool IsActive() const { return GetGameObject()->ActiveSelf(); }
};
