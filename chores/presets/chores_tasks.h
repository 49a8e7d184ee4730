#pragma once
// A marker placed on scene objects that stand for a chore task; it holds nothing and does nothing.
#include "platform/scene/component.h"

class CHORES_TASKS : public eng::Component {
  DW_COMPONENT(CHORES_TASKS)
};
