#pragma once
// Calls its callback in every frame with exactly `touchCount` fingers on the screen, while armed.
// The callback decides what to do; the developer menu's one disarms and removes the detector:
//
//   auto* d = eng::GameObject::Create("touchDetector")->AddComponent<DetechTouch>();
//   d->onTouchDetect = [](DetechTouch* self) { ... };
//   d->isActive = true;
#include <functional>

#include "platform/scene/component.h"

class DetechTouch : public eng::Component {
  DW_COMPONENT(DetechTouch)

 public:
  int touchCount = 5;
  std::function<void(DetechTouch*)> onTouchDetect;
  bool isActive = false;

  void Update() override;
};
