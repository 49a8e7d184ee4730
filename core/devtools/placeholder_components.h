#pragma once
// Components kept so that scenes which carry them still load; they draw nothing and do nothing at
// start or per frame (they override no step, so the engine never calls them).
#include "platform/scene/component.h"

class UIGizmos : public eng::Component {
  DW_COMPONENT(UIGizmos)
};

class Setup : public eng::Component {
  DW_COMPONENT(Setup)
};

class TestCompression : public eng::Component {
  DW_COMPONENT(TestCompression)
};
