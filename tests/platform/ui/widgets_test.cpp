#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/log/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/event_list.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "tests/platform/ui/ui_fixture.h"
#include "tests/support/ui/ui_driver.h"

namespace eng::test {
namespace {

TEST(UiValues, WrittenValuesAreClampedIntoRange) {
  EngineHarness h;
  GameObject* canvas = CreateCanvas();
  Image* image = Box("Ring", canvas, {540, 960}, {100, 100});
  auto* slider = image->GetGameObject()->AddComponent<Slider>();
  auto* group = canvas->AddComponent<CanvasGroup>();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    std::function<float(float)> write;  // writes, reads back
    float value, expected;
    const char* logged;
  };
  auto fill = [image](float v) {
    image->SetFillAmount(v);
    return image->GetFillAmount();
  };
  auto value = [slider](float v) {
    slider->SetValue(v);
    return slider->GetValue();
  };
  auto alpha = [group](float v) {
    group->SetAlpha(v);
    return group->GetAlpha();
  };
  const Case cases[] = {
      {"fill below", fill, -0.5f, 0.0f, nullptr},   {"fill inside", fill, 0.25f, 0.25f, nullptr},
      {"fill above", fill, 1.7f, 1.0f, nullptr},    {"fill not a number", fill, nan, 0.0f, "fill amount"},
      {"slider above", value, 1.5f, 1.0f, nullptr}, {"slider below", value, -1.0f, 0.0f, nullptr},
      {"alpha above", alpha, 2.0f, 1.0f, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture cap;
    EXPECT_EQ(c.write(c.value), c.expected);
    if (c.logged) {
      EXPECT_TRUE(cap.Contains(c.logged));
    }
  }
}

struct Counter {
  int calls = 0;
  void Hit() { ++calls; }
};

TEST(UiEventList, RemovalByIdentityAndClearKeepsAuthoredListeners) {
  EngineHarness h;
  GameObject* canvas = CreateCanvas();
  int unused = 0;
  Button* button = ButtonBox("Button", canvas, {540, 960}, {200, 100}, &unused);
  button->onClick.RemoveAllListeners();

  std::vector<std::string> log;
  Counter counter;
  button->onClick.AddAuthoredListener([&log] { log.push_back("authored"); });
  const Delegate<> kept([&log] { log.push_back("kept"); });
  button->onClick.AddListener(kept);
  button->onClick.AddListener(Delegate<>(&counter, &Counter::Hit));
  button->onClick.AddListener(Delegate<>(&counter, &Counter::Hit));

  Click(h, "Canvas/Button");
  EXPECT_EQ(log, (std::vector<std::string>{"authored", "kept"}));
  EXPECT_EQ(counter.calls, 2);

  // A freshly made delegate of the same method on the same object is the same listener.
  button->onClick.RemoveListener(Delegate<>(&counter, &Counter::Hit));
  Click(h, "Canvas/Button");
  EXPECT_EQ(counter.calls, 2);
  EXPECT_EQ(log.size(), 4u);

  button->onClick.RemoveAllListeners();
  log.clear();
  Click(h, "Canvas/Button");
  EXPECT_EQ(log, (std::vector<std::string>{"authored"}));
  EXPECT_EQ(button->onClick.AuthoredListenerCount(), 1u);
  EXPECT_EQ(button->onClick.RuntimeListenerCount(), 0u);
}

// ---------------------------------------------------------------- lists

class ScrollList : public ::testing::Test {
 protected:
  // A 600 x 400 scroll view centred on the screen (x 240..840, y 760..1160), clipping its rows.
  EngineHarness h;
  GameObject* canvas = CreateCanvas();
  Image* view = Box("Scroll", canvas, {540, 960}, {600, 400});
  ScrollRect* scroll = view->GetGameObject()->AddComponent<ScrollRect>();
  int clicks[20] = {};

  void SetUp() override {
    view->GetGameObject()->AddComponent<RectMask2D>();
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    scroll->SetContent(MakeContent("Content", 10));
  }

  // Rows of 100 units in a column that grows with them, pinned to the top of the view.
  RectTransform* MakeContent(const char* name, int rows) {
    RectTransform* content = CreateUiObject(name, view->GetTransform());
    content->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* column = content->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    column->childControlWidth = true;
    column->childForceExpandHeight = false;
    content->GetGameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < rows; ++i)
      ButtonBox("Row" + std::to_string(i), content->GetGameObject(), {0, 0}, {10, 100}, &clicks[i]);
    return content;
  }
};

TEST_F(ScrollList, RowsStackFromTheTopAndTheContentGrowsWithThem) {
  RectTransform* content = scroll->GetContent();
  auto* column = content->GetGameObject()->GetComponent<VerticalLayoutGroup>();
  column->padding.top = 5;
  column->spacing = 10;
  h.RunFrames(1);
  EXPECT_FLOAT_EQ(content->GetSize().y, 5 + 10 * 100 + 9 * 10);
  auto row = [&](int i) {
    return FindRect("Canvas/Scroll/Content/Row" + std::to_string(i))->GetScreenRect();
  };
  EXPECT_EQ(row(0).Max().y, 1160 - 5);
  EXPECT_EQ(row(1).Max().y, 1160 - 115);
  EXPECT_EQ(row(1).size, glm::vec2(600, 100));  // stretched to the column's width

  int extra = 0;
  ButtonBox("Row10", content->GetGameObject(), {0, 0}, {10, 100}, &extra);
  h.RunFrames(1);
  EXPECT_FLOAT_EQ(content->GetSize().y, 5 + 11 * 100 + 10 * 10);

  // A disabled group leaves the rows where they are.
  column->SetEnabled(false);
  column->spacing = 50;
  h.RunFrames(1);
  EXPECT_EQ(row(1).Max().y, 1160 - 115);
}

TEST_F(ScrollList, NormalisedPositionDragAndClippedRows) {
  ClickAt(h, {540, 1110});  // row 0, at the top of the view
  ClickAt(h, {540, 610});   // row 5 lies below the view: clipped away
  EXPECT_EQ(clicks[0], 1);
  EXPECT_EQ(clicks[5], 0);
  EXPECT_FLOAT_EQ(scroll->GetVerticalNormalizedPosition(), 1.0f);

  scroll->SetVerticalNormalizedPosition(0.0f);  // the bottom row shows at the bottom of the view
  ClickAt(h, {540, 810});
  EXPECT_EQ(clicks[9], 1);
  EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 0.0f, 1e-4f);

  // Dragging a row down 120 units scrolls (600 hidden units) without clicking it.
  DragBetween(h, {540, 900}, {540, 780}, 4);
  EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 0.2f, 1e-4f);
  EXPECT_EQ(clicks[8], 0);

  // Clamped: dragging far past the top stops with the first row at the top.
  DragBetween(h, {540, 800}, {540, 100}, 4);
  EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 1.0f, 1e-4f);

  // Replacing the content: the old list stays where it was, the new one scrolls.
  RectTransform* old = scroll->GetContent();
  const glm::vec2 oldPosition = old->GetAnchoredPosition();
  scroll->SetContent(MakeContent("Other", 20));
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_EQ(old->GetAnchoredPosition(), oldPosition);
  EXPECT_NEAR(scroll->GetContent()->GetScreenRect().min.y, 760.0f, 1e-3f);
}

}  // namespace
}  // namespace eng::test
