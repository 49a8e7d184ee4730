#pragma once
// The run's pointer input. While inactive it reports no press, hold or release, but the pointer
// position is always reported. The held state is tracked every frame whatever the activity flag, by
// the manager object "SimpleInputManager" under the run's root (so it dies with the run), and also
// on the first read of a frame, so a hold is seen in the frame of its press.
//
// Only presses the input saw go down are the activity's: one that lands on the user interface (a
// popup, a button) is the interface's, and the activity sees neither it, nor its hold, nor its
// release; nor does it see the release of a press that went down before the run began (the tap on
// the button that opened the step).
#include <functional>
#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"
#include "woodshop/activity/my_input_interface.h"

class SimpleInputManager : public eng::Component {
  DW_COMPONENT(SimpleInputManager)

 public:
  std::function<void()> onUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

class SimpleInput final : public MyInputInterface, public std::enable_shared_from_this<SimpleInput> {
 public:
  static constexpr const char* kManagerName = "SimpleInputManager";

  // Makes the manager object under `parent`.
  static std::shared_ptr<SimpleInput> Create(eng::Transform* parent);

  bool isMouseDown = false;
  bool active = false;

  bool IsTouchDown() override;
  bool IsTouch() override;
  bool IsTouchUp() override;
  glm::vec2 GetMousePosition() override;
  glm::vec2 GetMousePosition01() override;
  bool IsInputActive() override { return active; }
  void SetInputActive(bool value) override { active = value; }

  // The per-frame button tracking (once per frame; later calls in the same frame do nothing).
  void Track();

 private:
  long long trackedFrame_ = -1;
  // The press in progress is the activity's.
  bool pressOwned_ = false;
  // The release this frame ends a press that was the activity's.
  bool releaseOwned_ = false;
};
