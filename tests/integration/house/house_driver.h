#pragma once
// What a player does with the house's element list: drag it until a row's button is inside its viewport,
// so that a tap on the button lands on it and not on whatever lies outside the list.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/engine_harness.h"
#include "tests/support/ui/ui_driver.h"

namespace house_test {

// True when it had to drag.
inline bool ScrollIntoView(eng::test::EngineHarness& harness, eng::GameObject* target) {
  eng::RectTransform* viewport = eng::test::FindRect("HouseCanvas/ElementList/Viewport");
  if (!viewport) {
    ADD_FAILURE() << "no element list viewport";
    return false;
  }
  for (int attempt = 0; attempt < 12; ++attempt) {
    const eng::UiRect view = viewport->GetScreenRect();
    const float margin = view.Height() * 0.08f;
    const float y = eng::test::ScreenCentre(target).y;
    if (y > view.min.y + margin && y < view.Max().y - margin) return attempt > 0;
    // Content follows the finger: a drag up brings rows below the viewport into it.
    const float shift = std::clamp(view.Center().y - y, -view.Height() * 0.35f, view.Height() * 0.35f);
    const glm::vec2 from = view.Center() - glm::vec2(0.0f, shift * 0.5f);
    eng::test::DragBetween(harness, from, from + glm::vec2(0.0f, shift), 20);
    harness.RunSeconds(1.0);
  }
  ADD_FAILURE() << "the list never brought " << target->GetName() << " into view: at "
                << eng::test::ScreenCentre(target).y << ", viewport " << viewport->GetScreenRect().min.y
                << ".." << viewport->GetScreenRect().Max().y;
  return true;
}

}  // namespace house_test
