/*
 * Turns SDL mouse, wheel, finger and key events into touches, buttons, scrolls and keys on an
 * InputQueue, in drawable pixels with y growing upwards. Translate handles one event at a time and
 * queues its result at once, except that Ctrl with the wheel only adds to a pending amount.
 * EndFrame, meant to run once a frame after the events, turns that amount into a two-finger pinch.
 * Mouse, wheel pinch and real fingers share one set of finger numbers, so each checks or releases
 * numbers before taking them. CancelAll drops everything held.
 */
#include "platform/backends/sdl_input.h"

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_mouse.h>
#include <SDL2/SDL_touch.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr int kMouseFinger = 0;
constexpr int kPinchFinger = 1;
// A mirror point closer than this to the mouse would make a pinch of zero spread.
constexpr float kMinPinchSpread = 40.0f;
}  // namespace

// Both sizes are kept at one or more, so ToScreen never divides by zero.
void SdlInputTranslator::SetSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
  window_ = glm::max(windowSize, glm::ivec2(1));
  drawable_ = glm::max(drawableSize, glm::ivec2(1));
}

// Scales window units to pixels and flips y. With an 800x600 window and a 1600x1200 drawable,
// (100, 50) becomes (200, 1100).
glm::vec2 SdlInputTranslator::ToScreen(float windowX, float windowY) const {
  const glm::vec2 scale = glm::vec2(drawable_) / glm::vec2(window_);
  return {windowX * scale.x, static_cast<float>(drawable_.y) - windowY * scale.y};
}

// Reflects the point through the centre of the drawable. At 800x600, (300, 200) gives (500, 400),
// while (395, 300) would give a point only 10 away, so (435, 300) is returned instead.
glm::vec2 SdlInputTranslator::Mirror(glm::vec2 p) const {
  const glm::vec2 centre = glm::vec2(drawable_) * 0.5f;
  glm::vec2 m = centre * 2.0f - p;
  if (glm::length(m - p) < kMinPinchSpread) m = p + glm::vec2(kMinPinchSpread, 0.0f);
  return m;
}

KeyCode SdlInputTranslator::MapKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_F1:
      return KeyCode::F1;
    default:
      return KeyCode::None;
  }
}

// Numbers 0 and 1 count as taken while the mouse or wheel pinch holds them, even though they are
// not in fingers_.
bool SdlInputTranslator::FingerUsed(int finger) const {
  if ((mouseDown_ || wheelPinch_) && finger == kMouseFinger) return true;
  if ((mousePinch_ || wheelPinch_) && finger == kPinchFinger) return true;
  for (const auto& [id, f] : fingers_)
    if (f == finger) return true;
  return false;
}

// Picks the lowest free number, so a number is reused once its finger lifts.
int SdlInputTranslator::FreeFinger() const {
  int f = 0;
  while (FingerUsed(f)) ++f;
  return f;
}

// Returns true when the event was consumed, even if nothing was queued for it, as with a key
// repeat.
bool SdlInputTranslator::Translate(const SDL_Event& e, InputQueue& queue) {
  switch (e.type) {
    case SDL_MOUSEMOTION: {
      // SDL also makes mouse events out of touches; taking them here would count one contact
      // twice.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      mouse_ = ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      if (mouseDown_) {
        queue.TouchMove(kMouseFinger, mouse_);
        if (mousePinch_) queue.TouchMove(kPinchFinger, Mirror(mouse_));
      } else {
        queue.MouseMove(mouse_);
      }
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return false;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      mouse_ = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      int button = -1;
      if (e.button.button == SDL_BUTTON_LEFT) button = 0;
      if (e.button.button == SDL_BUTTON_RIGHT) button = 1;
      if (e.button.button == SDL_BUTTON_MIDDLE) button = 2;
      if (button < 0) return false;
      if (button == 0 && options_.mouseAsTouch) {
        if (down && !mouseDown_) {
          if (wheelPinch_) {  // a click ends a wheel pinch first
            queue.TouchUp(kMouseFinger, wheelCenter_ - glm::vec2(wheelRadius_, 0.0f));
            queue.TouchUp(kPinchFinger, wheelCenter_ + glm::vec2(wheelRadius_, 0.0f));
            wheelPinch_ = false;
          }
          mouseDown_ = true;
          // Ctrl is read only at the press, so pressing or letting go of it during a drag changes
          // nothing. No second finger is added while a real one holds number 1.
          mousePinch_ = (SDL_GetModState() & KMOD_CTRL) != 0 && !FingerUsed(kPinchFinger);
          queue.TouchDown(kMouseFinger, mouse_);
          if (mousePinch_) queue.TouchDown(kPinchFinger, Mirror(mouse_));
        } else if (!down && mouseDown_) {
          queue.TouchUp(kMouseFinger, mouse_);
          if (mousePinch_) queue.TouchUp(kPinchFinger, Mirror(mouse_));
          mouseDown_ = false;
          mousePinch_ = false;
        }
        return true;
      }
      // Drops a repeated press, and a release whose press was never recorded or was already ended
      // by CancelAll.
      if (down == buttonsHeld_[button]) return true;
      buttonsHeld_[button] = down;
      queue.MouseButton(button, down, mouse_);
      return true;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
      float dy = static_cast<float>(e.wheel.y);
      float dx = static_cast<float>(e.wheel.x);
      // A flipped wheel reports both axes with opposite sign; undoing it here keeps one direction
      // for scrolling and pinching.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
        dx = -dx;
        dy = -dy;
      }
      if ((SDL_GetModState() & KMOD_CTRL) != 0 && !mouseDown_) {
        wheelPending_ += dy;
        return true;
      }
      queue.MouseWheel({dx, dy});
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
      // SDL gives finger positions as fractions from the top left. At 800x600, (0.25, 0.25)
      // becomes (200, 450).
      const glm::vec2 p(e.tfinger.x * static_cast<float>(drawable_.x),
                        (1.0f - e.tfinger.y) * static_cast<float>(drawable_.y));
      auto it = fingers_.find(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) {
        if (it != fingers_.end()) return true;
        const int f = FreeFinger();
        fingers_[e.tfinger.fingerId] = f;
        fingerPositions_[f] = p;
        queue.TouchDown(f, p);
      } else if (it != fingers_.end()) {
        const int f = it->second;
        fingerPositions_[f] = p;
        if (e.type == SDL_FINGERMOTION) {
          queue.TouchMove(f, p);
        } else {
          queue.TouchUp(f, p);
          fingers_.erase(it);
          fingerPositions_.erase(f);
        }
      }
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return true;
      const KeyCode k = MapKey(e.key.keysym.sym);
      if (k != KeyCode::None) queue.Key(k, e.type == SDL_KEYDOWN);
      return true;
    }
    default:
      return false;
  }
}

void SdlInputTranslator::EndFrame(InputQueue& queue) {
  if (wheelPending_ != 0.0f) {
    if (!wheelPinch_) {
      // Fingers go down in one frame and start moving in the next, so the first notch is seen as
      // movement rather than swallowed by the touches' first frame.
      if (mouseDown_ || FingerUsed(kMouseFinger) || FingerUsed(kPinchFinger)) {
        // Dropped rather than kept, or the saved notches would start a pinch later when the
        // fingers come free.
        wheelPending_ = 0.0f;
        return;
      }
      wheelPinch_ = true;
      wheelCenter_ = mouse_;
      wheelRadius_ = options_.wheelPinchRadius;
      queue.TouchDown(kMouseFinger, wheelCenter_ - glm::vec2(wheelRadius_, 0.0f));
      queue.TouchDown(kPinchFinger, wheelCenter_ + glm::vec2(wheelRadius_, 0.0f));
      wheelIdle_ = 0;
      // The pending amount is left as it is, so the next call applies it as the first move.
      return;
    }
    // Powers make notches multiply: with a step of 0.1, two notches up scale the radius by 1.21,
    // and two down undo that unless the clamp cut in.
    const float factor = std::pow(1.0f + options_.wheelPinchStepPerNotch, wheelPending_);
    wheelRadius_ =
        std::clamp(wheelRadius_ * factor, 10.0f, static_cast<float>(std::max(drawable_.x, drawable_.y)));
    wheelPending_ = 0.0f;
    wheelIdle_ = 0;
    queue.TouchMove(kMouseFinger, wheelCenter_ - glm::vec2(wheelRadius_, 0.0f));
    queue.TouchMove(kPinchFinger, wheelCenter_ + glm::vec2(wheelRadius_, 0.0f));
    return;
  }
  // Counts only calls without pending wheel movement, since each move resets the counter; the
  // fingers lift where they last were.
  if (wheelPinch_ && ++wheelIdle_ >= options_.wheelPinchIdleFrames) {
    queue.TouchUp(kMouseFinger, wheelCenter_ - glm::vec2(wheelRadius_, 0.0f));
    queue.TouchUp(kPinchFinger, wheelCenter_ + glm::vec2(wheelRadius_, 0.0f));
    wheelPinch_ = false;
  }
}

// The flags must be read before they are cleared, as they tell which touches are down. Buttons get
// a plain release at the last mouse position.
void SdlInputTranslator::CancelAll(InputQueue& queue) {
  if (mouseDown_ || wheelPinch_) queue.TouchCancel(kMouseFinger);
  if (mousePinch_ || wheelPinch_) queue.TouchCancel(kPinchFinger);
  mouseDown_ = mousePinch_ = wheelPinch_ = false;
  wheelPending_ = 0.0f;
  for (const auto& [id, f] : fingers_) queue.TouchCancel(f);
  fingers_.clear();
  fingerPositions_.clear();
  for (int b = 0; b < 3; ++b) {
    if (buttonsHeld_[b]) queue.MouseButton(b, false, mouse_);
    buttonsHeld_[b] = false;
  }
}

}  // namespace eng
