#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/event_list.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_math.h"
#include "platform/ui/ui_system.h"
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

TEST(UiDrawList, CanvasGroupsMultiplyAlphaAndChildrenDrawOverParents) {
  EngineHarness h;
  GameObject* canvas = CreateCanvas();
  Image* panel = Box("Panel", canvas, {540, 960}, {400, 400});
  Image* inner = Box("Inner", panel->GetGameObject(), {200, 200}, {100, 100});
  Image* fresh = Box("Fresh", inner->GetGameObject(), {50, 50}, {10, 10});
  panel->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  inner->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  auto* restart = fresh->GetGameObject()->AddComponent<CanvasGroup>();
  restart->SetAlpha(0.8f);
  restart->SetIgnoreParentGroups(true);
  inner->SetColor({1, 0, 0, 0.5f});
  h.RunFrames(1);

  const auto& batches = UiSystem::Current()->Batches();
  ASSERT_EQ(batches.size(), 1u);
  const auto& items = batches[0].items;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].graphic, panel);
  EXPECT_EQ(items[1].graphic, inner);
  EXPECT_EQ(items[2].graphic, fresh);
  EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);
  EXPECT_FLOAT_EQ(items[1].color.a, 0.125f);  // its own 0.5 under two groups of 0.5
  EXPECT_FLOAT_EQ(items[2].color.a, 0.8f);
  EXPECT_EQ(ui_math::ScreenBox(items[1].localToScreen, items[1].rect), UiRect(490, 910, 100, 100));
}

TEST(UiLayoutGroups, GridPlacesCellsFromItsStartCorner) {
  struct Case {
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    glm::vec2 firstCell, lastCell;  // lower-left corners on screen of children 0 and 4
  };
  // Five 100-unit cells, 10 apart, two columns (or three rows), in a 210 x 330 panel at x 100..310,
  // y 100..430: the block of three rows is aligned to the top, whatever the start corner.
  const Case cases[] = {
      {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal, {100, 330}, {100, 110}},
      {GridLayoutGroup::Corner::LowerRight, GridLayoutGroup::Axis::Horizontal, {210, 110}, {210, 330}},
      {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Vertical, {100, 330}, {210, 220}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "corner " << static_cast<int>(c.corner) << " axis "
                                    << static_cast<int>(c.axis));
    EngineHarness h;
    GameObject* canvas = CreateCanvas();
    Image* panel = Box("Panel", canvas, {205, 265}, {210, 330});
    auto* grid = panel->GetGameObject()->AddComponent<GridLayoutGroup>();
    grid->spacing = {10, 10};
    grid->constraint = c.axis == GridLayoutGroup::Axis::Horizontal
                           ? GridLayoutGroup::Constraint::FixedColumnCount
                           : GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = c.axis == GridLayoutGroup::Axis::Horizontal ? 2 : 3;
    grid->startCorner = c.corner;
    grid->startAxis = c.axis;
    std::vector<Image*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Box("Cell", panel->GetGameObject(), {0, 0}, {1, 1}));
    h.RunFrames(1);
    EXPECT_EQ(cells[0]->GetRectTransform()->GetScreenRect(), UiRect(c.firstCell, {100, 100}));
    EXPECT_EQ(cells[4]->GetRectTransform()->GetScreenRect(), UiRect(c.lastCell, {100, 100}));
  }
}

TEST(UiToggle, ClickFlipsItAndShowsTheCheckMarkOnlyWhenOn) {
  EngineHarness h;
  GameObject* canvas = CreateCanvas();
  Image* box = Box("Sound", canvas, {540, 960}, {100, 100});
  Image* check = Box("Check", box->GetGameObject(), {50, 50}, {60, 60});
  check->SetRaycastTarget(false);
  auto* toggle = box->GetGameObject()->AddComponent<Toggle>();
  toggle->SetGraphic(check);
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&seen](bool on) { seen.push_back(on); });

  Click(h, "Canvas/Sound");
  EXPECT_FALSE(toggle->GetIsOn());
  EXPECT_FALSE(check->IsEnabled());
  Click(h, "Canvas/Sound");
  EXPECT_TRUE(check->IsEnabled());
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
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

TEST_F(ScrollList, TheWheelTurnedUpShowsWhatIsAboveByItsSensitivityANotch) {
  scroll->scrollSensitivity = 100.0f;           // one row
  scroll->SetVerticalNormalizedPosition(0.5f);  // half of the 600 hidden units above
  h.RunFrames(1);
  auto rowTop = [] { return FindRect("Canvas/Scroll/Content/Row5")->GetScreenRect().Max().y; };
  const float start = rowTop();
  h.Queue().MouseMove({540, 960});
  h.Queue().MouseWheel({0, 1});  // up: the rows come down, the one above enters at the top
  h.RunFrames(1);
  EXPECT_NEAR(rowTop(), start - 100.0f, 0.5f);
  h.Queue().MouseWheel({0, -3});  // down three notches
  h.RunFrames(1);
  EXPECT_NEAR(rowTop(), start + 200.0f, 0.5f);
  // At an end the wheel goes no further, elastic or not.
  scroll->movementType = ScrollRect::MovementType::Elastic;
  h.Queue().MouseWheel({0, -5});
  h.RunFrames(1);
  EXPECT_NEAR(rowTop(), start + 300.0f, 0.5f);
  // Over nothing of the list the wheel leaves it alone.
  h.Queue().MouseMove({100, 100});
  h.Queue().MouseWheel({0, 1});
  h.RunFrames(1);
  EXPECT_NEAR(rowTop(), start + 300.0f, 0.5f);
}

}  // namespace
}  // namespace eng::test
