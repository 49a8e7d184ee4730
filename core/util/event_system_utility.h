#pragma once
// The global input lock: while it is off, no pointer event reaches any user-interface element
// (raw pointer input stays readable). Screens lock input around transitions and unlock it at the
// end, often as a parameterless callback at the end of a tween.
//
// The lock is applied through a gate: the function that enables or disables the current scene's UI
// event system (keeping the event system it found until that one is destroyed, so a new scene's
// event system is picked up on the next call). The UI layer's glue installs the gate once at start;
// the state set before that is applied when it is installed.
#include <functional>

class EventSystemUtility {
 public:
  using Gate = std::function<void(bool active)>;

  static void SetActiveInput(bool active);
  static void SetInputAsActive() { SetActiveInput(true); }
  static void SetInputAsDeactive() { SetActiveInput(false); }
  // The state last set (true until anything locks input).
  static bool IsInputActive();

  // Installs the gate and applies the current state through it; an empty gate removes it.
  static void SetGate(Gate gate);
};
