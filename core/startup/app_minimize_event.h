#pragma once
// Reports how long the game was away: at pause it notes the real time since start-up, at resume it
// notes it again and raises onAppMinimize with both.
#include <utility>

#include "platform/event/event.h"
#include "platform/scene/component.h"

class AppMinimizeEvent : public eng::Component {
  DW_COMPONENT(AppMinimizeEvent)

 public:
  // (pause time, resume time), seconds of real time since start-up.
  eng::Event<std::pair<float, float>> onAppMinimize;
  std::pair<float, float> timeForMinimize{0.0f, 0.0f};

  void OnApplicationPause(bool paused) override;
};
