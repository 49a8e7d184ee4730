#pragma once
// Loads the house scene alone as soon as its scene starts (a bootstrap scene without loading).
#include "platform/scene/component.h"

class Startgame : public eng::Component {
  DW_COMPONENT(Startgame)

 public:
  void Start() override;
};
