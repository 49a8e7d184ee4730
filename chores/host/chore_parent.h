#pragma once
// The restart holder placed in scenes; it adds nothing to its base.
#include "chores/host/chore_parent_abstract.h"

class ChoreParent : public ChoreParentAbstract {
  DW_COMPONENT(ChoreParent)
};
