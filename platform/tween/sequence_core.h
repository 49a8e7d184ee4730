#pragma once
// The timeline state behind a Sequence handle. Not for direct use.
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/tween.h"

namespace eng {

struct SequenceCore : TweenCore {
  struct Item {
    std::shared_ptr<TweenCore> tween;
    double start;
  };
  struct Callback {
    double at;
    std::function<void()> fn;
  };
  std::vector<Item> items;
  std::vector<Callback> callbacks;
  double lastStart = 0.0;    // where Join places
  double timelineEnd = 0.0;  // where Append places
  double lastTime = -1.0;    // callbacks fire when the time passes them going forward

  SequenceCore() { easeApplies = false; }
  void Recompute();
  void RenderTime(double cycleTime, bool forward) override;
  void OnNewLoop() override;
  void Rewind() override;
};

}  // namespace eng
