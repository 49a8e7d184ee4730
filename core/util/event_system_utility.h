#pragma once
// The global input lock: while it is off, no pointer event reaches any user-interface element
// (raw pointer input stays readable, and a press held across the unlock counts again only after
// its release). Screens lock input around transitions and unlock it at the end, often as a
// parameterless callback at the end of a tween.
//
// The lock is the running engine's UI event system. There is one per engine and it lasts across
// scene loads, so the state set before a scene change still holds after it.
class EventSystemUtility {
 public:
  static void SetActiveInput(bool active);
  static void SetInputAsActive() { SetActiveInput(true); }
  static void SetInputAsDeactive() { SetActiveInput(false); }
  // True unless input is locked (also when no engine runs).
  static bool IsInputActive();
};
