#include "core/util/event_system_utility.h"

#include <utility>

namespace {

struct LockState {
  bool active = true;
  EventSystemUtility::Gate gate;
};

LockState& State() {
  static LockState state;
  return state;
}

}  // namespace

void EventSystemUtility::SetActiveInput(bool active) {
  State().active = active;
  if (State().gate) State().gate(active);
}

bool EventSystemUtility::IsInputActive() { return State().active; }

void EventSystemUtility::SetGate(Gate gate) {
  State().gate = std::move(gate);
  if (State().gate) State().gate(State().active);
}
