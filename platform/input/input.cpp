/*
 * Turns queued input events into one state per frame and answers polling reads from it. The
 * builders at the end of InputQueue only fill an event and push it, so readers see nothing new
 * until ApplyFrame clears the last frame's flags and deltas and passes each event to ApplyOne in
 * push order. Touch events also reach SyncPrimaryFromTouches, which mirrors the first finger onto
 * mouse button 0. The static readers share the one queue behind Input::Queue, so their answers
 * hold until the next ApplyFrame or Reset.
 */
#include "platform/input/input.h"

#include <algorithm>

#include "platform/log/log.h"

namespace eng {

// ---------------------------------------------------------------- the queue

void InputQueue::Push(const InputEvent& e) { pending_.push_back(e); }

// Held buttons, keys and touches vanish without an up flag or an Ended phase. Only the screen size
// last applied survives; a ScreenSize event still queued is dropped with the rest.
void InputQueue::Reset() {
  pending_.clear();
  glm::ivec2 size = state_.screenSize;
  state_ = InputFrameState{};
  state_.screenSize = size;
  mouseFromTouch_ = false;
}

// The pointer goes stale once state_.touches grows or erases. Ended and cancelled touches are
// still found until the next ApplyFrame, so callers test the phase as well as null.
Touch* InputQueue::FindTouch(int finger) {
  for (Touch& t : state_.touches)
    if (t.fingerId == finger) return &t;
  return nullptr;
}

void InputQueue::ApplyFrame() {
  InputFrameState& s = state_;
  // Finished touches stay listed for the frame that ended them. They must go before the loop
  // below, which would otherwise turn them back into stationary ones.
  std::erase_if(s.touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = glm::vec2(0.0f);
  }
  for (int b = 0; b < InputFrameState::kButtons; ++b) {
    s.downThisFrame[b] = false;
    s.upThisFrame[b] = false;
  }
  s.keysDown.clear();
  s.keysUp.clear();
  s.scrollDelta = glm::vec2(0.0f);
  // Taken before any event applies, so mouseDelta is the frame's net movement: x going 10, 30, 25
  // gives 15.
  const glm::vec2 mouseBefore = s.mousePosition;

  // Swapping empties pending_ first, so an event pushed while this loop runs waits for the next
  // frame and cannot invalidate the iteration.
  std::vector<InputEvent> events;
  events.swap(pending_);
  for (const InputEvent& e : events) ApplyOne(e);
  s.mouseDelta = s.mousePosition - mouseBefore;
}

void InputQueue::SyncPrimaryFromTouches(const InputEvent& e) {
  // The primary pointer follows the first finger on the screen.
  InputFrameState& s = state_;
  // An ended first finger keeps the front place until the next ApplyFrame. The finger that then
  // moves up steers the position, but presses nothing, since only TouchDown sets the button.
  if (s.touches.empty() || s.touches.front().fingerId != e.finger) return;
  s.mousePosition = e.position;
  if (e.kind == InputEvent::Kind::TouchDown) {
    s.held[0] = true;
    s.downThisFrame[0] = true;
    mouseFromTouch_ = true;
  } else if (e.kind == InputEvent::Kind::TouchUp || e.kind == InputEvent::Kind::TouchCancel) {
    // Releases button 0 only if a touch pressed it, so lifting a finger that merely moved up to
    // the front reports no release.
    if (mouseFromTouch_) {
      s.held[0] = false;
      s.upThisFrame[0] = true;
      mouseFromTouch_ = false;
    }
  }
}

void InputQueue::ApplyOne(const InputEvent& e) {
  InputFrameState& s = state_;
  using K = InputEvent::Kind;
  switch (e.kind) {
    case K::TouchDown: {
      if (Touch* t = FindTouch(e.finger);
          t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled) {
        Log::Warning("Input: finger {0} pressed twice; the second press is ignored", e.finger);
        return;
      }
      // Lifting and pressing again within one frame leaves an ended entry with this id; removing
      // it keeps each finger listed once.
      std::erase_if(s.touches, [&](const Touch& t) { return t.fingerId == e.finger; });
      Touch t;
      t.fingerId = e.finger;
      t.position = e.position;
      t.phase = TouchPhase::Began;
      s.touches.push_back(t);
      SyncPrimaryFromTouches(e);
      return;
    }
    case K::TouchMove: {
      Touch* t = FindTouch(e.finger);
      if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return;
      // Adds up over the frame's moves: x from 10 to 15 to 12 gives 5 - 3 = 2.
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      // A finger that went down this frame still reads as beginning.
      if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      SyncPrimaryFromTouches(e);
      return;
    }
    case K::TouchUp:
    case K::TouchCancel: {
      Touch* t = FindTouch(e.finger);
      if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return;
      if (e.kind == K::TouchUp) {
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        t->phase = TouchPhase::Ended;
      } else {
        t->phase = TouchPhase::Canceled;
      }
      // A cancel built by TouchCancel carries no position, so the touch's last one is used;
      // otherwise the pointer would jump to (0, 0).
      InputEvent synced = e;
      synced.position = t->position;
      SyncPrimaryFromTouches(synced);
      return;
    }
    case K::MouseMove:
      s.mousePosition = e.position;
      return;
    case K::MouseButton: {
      if (e.button < 0 || e.button >= InputFrameState::kButtons) return;
      s.mousePosition = e.position;
      // Only a change of state sets a flag, so repeated presses are ignored. A press and release
      // in one frame leaves both flags set and held false.
      if (e.down && !s.held[e.button]) {
        s.held[e.button] = true;
        s.downThisFrame[e.button] = true;
      } else if (!e.down && s.held[e.button]) {
        s.held[e.button] = false;
        s.upThisFrame[e.button] = true;
      }
      return;
    }
    case K::MouseWheel:
      s.scrollDelta += e.delta;
      return;
    case K::Key: {
      // Key repeats from the platform are dropped here, because a key already held is not added to
      // keysDown again.
      auto held = std::find(s.keysHeld.begin(), s.keysHeld.end(), e.key);
      if (e.down && held == s.keysHeld.end()) {
        s.keysHeld.push_back(e.key);
        s.keysDown.push_back(e.key);
      } else if (!e.down && held != s.keysHeld.end()) {
        s.keysHeld.erase(held);
        s.keysUp.push_back(e.key);
      }
      return;
    }
    case K::ScreenSize:
      // A size with a zero or negative side is ignored, so Screen keeps reporting the last usable
      // one.
      if (e.size.x > 0 && e.size.y > 0) s.screenSize = e.size;
      return;
  }
}

void InputQueue::TouchDown(int finger, glm::vec2 pos) {
  InputEvent e;
  e.kind = InputEvent::Kind::TouchDown;
  e.finger = finger;
  e.position = pos;
  Push(e);
}
void InputQueue::TouchMove(int finger, glm::vec2 pos) {
  InputEvent e;
  e.kind = InputEvent::Kind::TouchMove;
  e.finger = finger;
  e.position = pos;
  Push(e);
}
void InputQueue::TouchUp(int finger, glm::vec2 pos) {
  InputEvent e;
  e.kind = InputEvent::Kind::TouchUp;
  e.finger = finger;
  e.position = pos;
  Push(e);
}
void InputQueue::TouchCancel(int finger) {
  InputEvent e;
  e.kind = InputEvent::Kind::TouchCancel;
  e.finger = finger;
  Push(e);
}
void InputQueue::MouseMove(glm::vec2 pos) {
  InputEvent e;
  e.kind = InputEvent::Kind::MouseMove;
  e.position = pos;
  Push(e);
}
void InputQueue::MouseButton(int button, bool down, glm::vec2 pos) {
  InputEvent e;
  e.kind = InputEvent::Kind::MouseButton;
  e.button = button;
  e.down = down;
  e.position = pos;
  Push(e);
}
void InputQueue::MouseWheel(glm::vec2 delta) {
  InputEvent e;
  e.kind = InputEvent::Kind::MouseWheel;
  e.delta = delta;
  Push(e);
}
void InputQueue::Key(KeyCode key, bool down) {
  InputEvent e;
  e.kind = InputEvent::Kind::Key;
  e.key = key;
  e.down = down;
  Push(e);
}
void InputQueue::SetScreenSize(glm::ivec2 size) {
  InputEvent e;
  e.kind = InputEvent::Kind::ScreenSize;
  e.size = size;
  Push(e);
}

// ---------------------------------------------------------------- readers

InputQueue& Input::Queue() {
  static InputQueue queue;
  return queue;
}

namespace {
// Guards the fixed-size button arrays: 0 to 2 are valid, and any other index reads as false.
bool ValidButton(int b) { return b >= 0 && b < InputFrameState::kButtons; }
bool Has(const std::vector<KeyCode>& v, KeyCode k) { return std::find(v.begin(), v.end(), k) != v.end(); }
}  // namespace

bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && Queue().State().downThisFrame[b]; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && Queue().State().held[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && Queue().State().upThisFrame[b]; }
glm::vec3 Input::MousePosition() {
  glm::vec2 p = Queue().State().mousePosition;
  return {p.x, p.y, 0.0f};
}
glm::vec2 Input::MouseScrollDelta() { return Queue().State().scrollDelta; }
int Input::TouchCount() { return static_cast<int>(Queue().State().touches.size()); }
Touch Input::GetTouch(int index) {
  const auto& touches = Queue().State().touches;
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    Log::Error("Input: touch index {0} out of range ({1} touches)", index, touches.size());
    return Touch{};
  }
  return touches[static_cast<size_t>(index)];
}
// Refers to the live list, which the next ApplyFrame edits in place; copy it to keep touches
// across frames.
const std::vector<Touch>& Input::Touches() { return Queue().State().touches; }
bool Input::GetKeyDown(KeyCode k) { return Has(Queue().State().keysDown, k); }
bool Input::GetKey(KeyCode k) { return Has(Queue().State().keysHeld, k); }
bool Input::GetKeyUp(KeyCode k) { return Has(Queue().State().keysUp, k); }

int Screen::Width() { return Input::Queue().State().screenSize.x; }
int Screen::Height() { return Input::Queue().State().screenSize.y; }
glm::ivec2 Screen::Size() { return Input::Queue().State().screenSize; }

}  // namespace eng
