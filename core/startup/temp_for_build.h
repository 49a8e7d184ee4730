#pragma once
// Lets the house scene run without the loading scene (tools, trying a scene on its own): on creation
// it provides the home list when none was set, registers compiled tuning and starts the kit, the
// advertisement manager and the social SDK.
#include <vector>

#include "house/data/home_element.h"
#include "platform/scene/component.h"

class tempForBuild : public eng::Component {
  DW_COMPONENT(tempForBuild)

 public:
  std::vector<HomeElement> homes;

  void Awake() override;
};
