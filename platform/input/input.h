#pragma once
// Input as a queue of events. Back ends and tests push events at any time; the engine applies
// the queue once, at the start of a frame, so every reader sees one consistent state per frame.
// Positions are pixels with (0, 0) at the bottom-left corner of the screen.
// The primary pointer is the left mouse button or, when touches are present, the first finger;
// touches also drive it, so game code that reads the mouse works on a touch screen.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

enum class KeyCode {
  None,
  Escape,
  Space,
  Return,
  Backspace,
  Tab,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  F1
};

struct InputEvent {
  enum class Kind {
    TouchDown,    // finger, position
    TouchMove,    // finger, position
    TouchUp,      // finger, position
    TouchCancel,  // finger
    MouseMove,    // position
    MouseButton,  // button, down, position
    MouseWheel,   // delta (y > 0 scrolls up)
    Key,          // key, down
    ScreenSize,   // size
  };
  Kind kind = Kind::MouseMove;
  int finger = 0;
  int button = 0;
  bool down = false;
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};
  KeyCode key = KeyCode::None;
  glm::ivec2 size{0};
};

// What the frame sees once the queue is applied.
struct InputFrameState {
  static constexpr int kButtons = 3;
  std::vector<Touch> touches;
  glm::vec2 mousePosition{0.0f};
  glm::vec2 mouseDelta{0.0f};
  glm::vec2 scrollDelta{0.0f};
  bool held[kButtons] = {};
  bool downThisFrame[kButtons] = {};
  bool upThisFrame[kButtons] = {};
  std::vector<KeyCode> keysHeld, keysDown, keysUp;
  glm::ivec2 screenSize{1080, 1920};
};

// The queue and the state it produces. One instance per process, reached through Input.
class InputQueue {
 public:
  void Push(const InputEvent& e);
  // Applies every queued event to the frame state: ended and cancelled touches of the previous
  // frame go away, the remaining touches turn stationary, then the events apply in order.
  void ApplyFrame();
  const InputFrameState& State() const { return state_; }
  void Reset();
  bool HasPending() const { return !pending_.empty(); }

  // Conveniences for back ends and tests.
  void TouchDown(int finger, glm::vec2 pos);
  void TouchMove(int finger, glm::vec2 pos);
  void TouchUp(int finger, glm::vec2 pos);
  void TouchCancel(int finger);
  void MouseMove(glm::vec2 pos);
  void MouseButton(int button, bool down, glm::vec2 pos);
  void MouseWheel(glm::vec2 delta);
  void Key(KeyCode key, bool down);
  void SetScreenSize(glm::ivec2 size);

 private:
  void ApplyOne(const InputEvent& e);
  Touch* FindTouch(int finger);
  void SyncPrimaryFromTouches(const InputEvent& e);

  std::vector<InputEvent> pending_;
  InputFrameState state_;
  bool mouseFromTouch_ = false;
};

// Readers for game code.
class Input {
 public:
  static InputQueue& Queue();

  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  // Pixels, y from the bottom; z is always 0.
  static glm::vec3 MousePosition();
  static glm::vec2 MouseScrollDelta();
  static int TouchCount();
  // An out-of-range index is logged and gives a default touch.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& Touches();
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
};

class Screen {
 public:
  static int Width();
  static int Height();
  static glm::ivec2 Size();
};

}  // namespace eng
