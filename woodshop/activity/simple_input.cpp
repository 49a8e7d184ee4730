/*
 * Answers an activity's press, hold and release queries, deciding at the press whether it belongs
 * to the activity. Those three queries run Track first, so it does not matter whether the manager
 * or a reader comes first in a frame. The active flag only masks the answers; tracking goes on
 * without it.
 */
#include "woodshop/activity/simple_input.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/event_system.h"

std::shared_ptr<SimpleInput> SimpleInput::Create(eng::Transform* parent) {
  auto input = std::make_shared<SimpleInput>();
  eng::GameObject* manager = eng::GameObject::Create(kManagerName, parent);
  std::weak_ptr<SimpleInput> weak = input;
  // The weak pointer keeps the manager's callback from prolonging the input's life.
  manager->AddComponent<SimpleInputManager>()->onUpdate = [weak] {
    if (auto in = weak.lock()) in->Track();
  };
  return input;
}

void SimpleInput::Track() {
  const long long frame = eng::Time::FrameCount();
  if (frame == trackedFrame_) return;
  trackedFrame_ = frame;
  releaseOwned_ = false;
  if (eng::Input::GetMouseButtonDown(0)) {
    const eng::EventSystem* ui = eng::EventSystem::Current();
    // With no enabled event system, the press counts as the activity's.
    pressOwned_ = !(ui && ui->IsEnabled() && ui->IsPointerOverGameObject());
    isMouseDown = pressOwned_;
  }
  if (eng::Input::GetMouseButtonUp(0)) {
    // Copied before the press is cleared, or IsTouchUp could not tell whose release it was.
    releaseOwned_ = pressOwned_;
    pressOwned_ = false;
    isMouseDown = false;
  }
}

bool SimpleInput::IsTouchDown() {
  Track();
  return active && eng::Input::GetMouseButtonDown(0) && pressOwned_;
}

bool SimpleInput::IsTouch() {
  Track();
  return active && isMouseDown;
}

bool SimpleInput::IsTouchUp() {
  Track();
  return active && eng::Input::GetMouseButtonUp(0) && releaseOwned_;
}

glm::vec2 SimpleInput::GetMousePosition() {
  const glm::vec3 p = eng::Input::MousePosition();
  return {p.x, p.y};
}

glm::vec2 SimpleInput::GetMousePosition01() {
  const glm::vec2 p = GetMousePosition();
  // At least 1, so a zero-sized screen cannot cause a division by zero.
  const float w = static_cast<float>(std::max(1, eng::Screen::Width()));
  const float h = static_cast<float>(std::max(1, eng::Screen::Height()));
  return {std::clamp(p.x / w, 0.0f, 1.0f), std::clamp(p.y / h, 0.0f, 1.0f)};
}
