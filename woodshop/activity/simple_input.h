#pragma once
// The run's pointer input. While inactive it reports no press, hold or release, but the pointer
// position is always reported. The held state is tracked every frame whatever the activity flag, by
// the manager object "SimpleInputManager" under the run's root (so it dies with the run), and also
// on the first read of a frame, so a hold is seen in the frame of its press.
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
};
