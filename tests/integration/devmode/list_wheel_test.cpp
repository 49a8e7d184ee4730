// The mouse wheel over the house's element list, as a desktop player uses it: turned up it shows what
// is above until the first row, a notch down brings the next row up into the list, and at either end
// the wheel does not pull the list away.
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "tests/integration/devmode/game_run.h"
#include "tests/support/ui/ui_driver.h"
#include "ui/tutorial/tutorial_manager.h"

namespace {

TEST(ElementListWheel, ANotchMovesTheListOneRowTheWayTheWheelTurns) {
  devmode_test::GameRun run({"--headless"}, "",
                            [](eng::Engine&) { TutorialManager::SetIsTutorialFinished(true); });
  ASSERT_TRUE(run.Started());
  eng::test::EngineHarness& h = *run.harness;
  eng::GameObject* list = eng::test::FindUi("HouseCanvas/ElementList");
  ASSERT_TRUE(list && list->ActiveInHierarchy());
  eng::RectTransform* view = eng::test::FindRect("HouseCanvas/ElementList/Viewport");
  eng::RectTransform* content = list->GetComponent<eng::ScrollRect>()->GetContent();
  ASSERT_NE(content, nullptr);
  ASSERT_GE(content->GetTransform()->ChildCount(), 3);
  ASSERT_GT(content->GetSize().y, view->GetSize().y * 2.0f) << "a list longer than two views";
  eng::RectTransform* first = eng::RectTransform::Of(content->GetTransform()->GetChild(0)->GetGameObject());
  eng::RectTransform* second = eng::RectTransform::Of(content->GetTransform()->GetChild(1)->GetGameObject());
  const float pitch = first->GetScreenRect().Max().y - second->GetScreenRect().Max().y;
  ASSERT_GT(pitch, 0.0f);
  auto contentTop = [content] { return content->GetScreenRect().Max().y; };
  auto wheel = [&](float notches) {
    h.Queue().MouseWheel({0.0f, notches});
    h.RunFrames(2);
  };
  h.Queue().MouseMove(eng::test::ScreenCentre(list));

  // Up, a notch at a time, until the list's top meets the view's: each notch shows one row more above.
  float before = contentTop();
  for (int i = 0; i < 20 && contentTop() > view->GetScreenRect().Max().y + 0.5f; ++i) {
    wheel(1.0f);
    EXPECT_LE(contentTop(), before);
    EXPECT_GE(contentTop(), before - pitch - 0.5f);
    before = contentTop();
  }
  const float top = view->GetScreenRect().Max().y;
  EXPECT_NEAR(contentTop(), top, 0.5f);
  wheel(3.0f);  // nothing further above
  h.RunFrames(30);
  EXPECT_NEAR(contentTop(), top, 0.5f);

  wheel(-1.0f);  // down: the rows move up by one
  EXPECT_NEAR(contentTop(), top + pitch, 0.5f);
  wheel(1.0f);
  EXPECT_NEAR(contentTop(), top, 0.5f);
}

}  // namespace
