#pragma once
// The house scene's calls into process-wide slots (room selection's tutorial calls, the drag relay, the
// room camera gesture events). The scene owns them only while it is loaded: this component, on the
// coordinator's object, empties them when the scene goes, so a later scene never calls into a dead house.
#include <functional>
#include <vector>

#include "platform/scene/component.h"

class HouseSceneLinks final : public eng::Component {
  DW_COMPONENT(HouseSceneLinks)

 public:
  // Run once, in order, when the scene ends.
  std::vector<std::function<void()>> onRelease;

  void OnDestroy() override {
    for (auto& release : onRelease) {
      if (release) release();
    }
    onRelease.clear();
  }
};
