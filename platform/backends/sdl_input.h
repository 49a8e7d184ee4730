#pragma once
// Turns SDL's mouse, touch, wheel and key events into the engine's input queue.
//
// Positions become screen pixels with y from the bottom (the drawable, which may be larger than
// the window on high-density screens). The left mouse button acts as finger 0, so a pressed mouse
// counts as one touch, as a finger does on a phone, and still drives the primary pointer. Right
// and middle buttons stay mouse buttons (1 and 2).
//
// A second pointer for pinching on a desktop:
//   Ctrl + left drag   finger 1 sits at the mirror image of the mouse about the screen centre;
//                      moving towards the centre pinches in, away from it spreads out
//   Ctrl + wheel       two fingers around the cursor that spread (wheel up) or close (down),
//                      lifted after a few frames without wheel movement
// A plain wheel scrolls. Real touches get the lowest free finger ids; SDL's mouse events made up
// from touches (and touches made up from the mouse) are dropped so nothing counts twice.
#include <SDL2/SDL_events.h>
#include <glm/vec2.hpp>

#include <map>

#include "platform/input/input.h"

namespace eng {

class SdlInputTranslator {
 public:
  struct Options {
    bool mouseAsTouch = true;
    // Finger spread of a wheel pinch when it starts, and the change per wheel notch.
    float wheelPinchRadius = 120.0f;
    float wheelPinchStepPerNotch = 0.1f;
    // Frames without wheel movement before the wheel pinch lifts its fingers.
    int wheelPinchIdleFrames = 8;
  };

  SdlInputTranslator() = default;
  explicit SdlInputTranslator(Options options) : options_(options) {}

  // Window size in SDL's event units and the drawable size in pixels.
  void SetSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize);
  glm::ivec2 DrawableSize() const { return drawable_; }

  // Pushes what the event means; false when it is not pointer, wheel or key input.
  bool Translate(const SDL_Event& e, InputQueue& queue);
  // Once per frame, after the frame's events: moves or lifts the wheel pinch.
  void EndFrame(InputQueue& queue);
  // Lifts every finger and button held (the window lost focus mid-gesture).
  void CancelAll(InputQueue& queue);

  // Window coordinates to screen pixels, y from the bottom.
  glm::vec2 ToScreen(float windowX, float windowY) const;
  static KeyCode MapKey(SDL_Keycode key);

  bool MouseTouchActive() const { return mouseDown_; }
  bool PinchActive() const { return mousePinch_ || wheelPinch_; }

 private:
  glm::vec2 Mirror(glm::vec2 p) const;
  int FreeFinger() const;
  bool FingerUsed(int finger) const;

  Options options_;
  glm::ivec2 window_{540, 960};
  glm::ivec2 drawable_{540, 960};
  glm::vec2 mouse_{0.0f};

  bool mouseDown_ = false;
  bool mousePinch_ = false;
  bool buttonsHeld_[3] = {};

  bool wheelPinch_ = false;
  glm::vec2 wheelCenter_{0.0f};
  float wheelRadius_ = 0.0f;
  float wheelPending_ = 0.0f;
  int wheelIdle_ = 0;

  std::map<SDL_FingerID, int> fingers_;
  std::map<int, glm::vec2> fingerPositions_;
};

}  // namespace eng
