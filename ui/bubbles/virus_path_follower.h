#pragma once
// Flies its object along a PathCurve: each frame the travelled distance grows by speed x frame time x 0.1
// and the object is placed on the path there (and turned along it when rotationEnable). Once the distance
// reaches the path's length the follower stops and calls onPathCompleted, once.
#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "ui/bubbles/path_curve.h"

class VirusPathFollower : public eng::Component {
  DW_COMPONENT(VirusPathFollower)

 public:
  static constexpr float kSpeedFactor = 0.1f;

  eng::Ref<PathCurve> path;
  EndOfPathMode endOfPathMode = EndOfPathMode::Stop;
  float speed = 5.0f;
  float distanceTravelled = 0.0f;
  bool rotationEnable = false;
  bool running = true;
  std::function<void(VirusPathFollower*)> onPathCompleted;

  void Update() override;
};
