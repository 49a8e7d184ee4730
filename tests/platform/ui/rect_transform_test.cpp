#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/scene/transform.h"
#include "tests/platform/ui/ui_fixture.h"
#include "tests/support/engine_harness.h"

namespace eng::test {
namespace {

void ExpectRect(const UiRect& got, const UiRect& want) {
  EXPECT_NEAR(got.min.x, want.min.x, 1e-3f);
  EXPECT_NEAR(got.min.y, want.min.y, 1e-3f);
  EXPECT_NEAR(got.size.x, want.size.x, 1e-3f);
  EXPECT_NEAR(got.size.y, want.size.y, 1e-3f);
}

TEST(RectTransformLayout, AnchorsPivotAndCanvasScaleGiveTheScreenRect) {
  struct Case {
    const char* what;
    glm::ivec2 screen;
    float match;   // 0 width, 1 height
    bool inPanel;  // inside a panel stretched over the canvas, inset by 100
    glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    UiRect expected;
  };
  const glm::vec2 c(0.5f), lo(0.0f), hi(1.0f);
  const Case cases[] = {
      {"centre point", {1080, 1920}, 0, false, c, c, c, {0, 0}, {200, 100}, {440, 910, 200, 100}},
      {"top-right corner", {1080, 1920}, 0, false, hi, hi, hi, {-20, -20}, {100, 50}, {960, 1850, 100, 50}},
      {"stretch, inset 20", {1080, 1920}, 0, false, lo, hi, c, {0, 0}, {-40, -40}, {20, 20, 1040, 1880}},
      {"top strip", {1080, 1920}, 0, false, {0, 1}, hi, {0.5f, 1}, {0, 0}, {0, 200}, {0, 1720, 1080, 200}},
      {"pivot lower-left", {1080, 1920}, 0, false, c, c, lo, {10, 10}, {100, 100}, {550, 970, 100, 100}},
      {"panel corner", {1080, 1920}, 0, true, {1, 0}, {1, 0}, {1, 0}, {0, 0}, {80, 60}, {900, 100, 80, 60}},
      // Half the pixels: the same layout at scale 0.5.
      {"half: centre point", {540, 960}, 0, false, c, c, c, {0, 0}, {200, 100}, {220, 455, 100, 50}},
      {"half: stretch", {540, 960}, 0, false, lo, hi, c, {0, 0}, {-40, -40}, {10, 10, 520, 940}},
      {"half: panel corner",
       {540, 960},
       0,
       true,
       {1, 0},
       {1, 0},
       {1, 0},
       {0, 0},
       {80, 60},
       {450, 50, 40, 30}},
      // A taller screen matched on width: scale 1, the canvas grows to 2400 units.
      {"tall: top-right corner",
       {1080, 2400},
       0,
       false,
       hi,
       hi,
       hi,
       {-20, -20},
       {100, 50},
       {960, 2330, 100, 50}},
      {"tall: top strip",
       {1080, 2400},
       0,
       false,
       {0, 1},
       hi,
       {0.5f, 1},
       {0, 0},
       {0, 200},
       {0, 2200, 1080, 200}},
      {"tall: centre point", {1080, 2400}, 0, false, c, c, c, {0, 0}, {200, 100}, {440, 1150, 200, 100}},
      // Matched on height: scale 1.25, the canvas is 864 x 1920 units.
      {"tall by height: stretch",
       {1080, 2400},
       1,
       false,
       lo,
       hi,
       c,
       {0, 0},
       {-40, -40},
       {25, 25, 1030, 2350}},
      {"tall by height: top-right",
       {1080, 2400},
       1,
       false,
       hi,
       hi,
       hi,
       {-20, -20},
       {100, 50},
       {930, 2312.5f, 125, 62.5f}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    HarnessOptions options;
    options.screenSize = k.screen;
    EngineHarness h(options);
    GameObject* canvas = CreateCanvas();
    canvas->GetComponent<Canvas>()->screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    canvas->GetComponent<Canvas>()->matchWidthOrHeight = k.match;
    GameObject* parent = canvas;
    if (k.inPanel) {
      RectTransform* panel = CreateUiObject("Panel", canvas->GetTransform());
      StretchToParent(panel, 100.0f);
      parent = panel->GetGameObject();
    }
    RectTransform* rt = CreateUiObject("Element", parent->GetTransform());
    rt->Set(k.anchorMin, k.anchorMax, k.pivot, k.position, k.sizeDelta);
    ExpectRect(rt->GetScreenRect(), k.expected);
    h.RunFrames(1);  // and the same after the frame's canvas pass
    ExpectRect(rt->GetScreenRect(), k.expected);
  }
}

// The game's canvases keep the whole 1080 x 1920 layout on screen: a wider window shows more width
// around it, a narrower one more height, and the portrait windows scale by their width as before.
TEST(RectTransformLayout, ExpandedCanvasesKeepTheReferenceAreaOnScreen) {
  struct Case {
    glm::ivec2 screen;
    float scale;
  };
  const Case cases[] = {{{540, 960}, 0.5f},
                        {{720, 1280}, 2.0f / 3.0f},
                        {{720, 1080}, 0.5625f},
                        {{540, 1200}, 0.5f},
                        {{1920, 1080}, 0.5625f}};
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.screen.x << "x" << k.screen.y);
    HarnessOptions options;
    options.screenSize = k.screen;
    EngineHarness h(options);
    Canvas* canvas = CreateCanvas()->GetComponent<Canvas>();
    EXPECT_NEAR(canvas->GetScaleFactor(), k.scale, 1e-5f);
    h.RunFrames(1);
    const glm::vec2 units = canvas->GetRectTransform()->GetRect().size;
    EXPECT_GE(units.x, 1080.0f - 0.01f);
    EXPECT_GE(units.y, 1920.0f - 0.01f);
  }
}

TEST(RectTransformLayout, FollowsTransformWritesAndScreenChanges) {
  EngineHarness h;
  GameObject* canvas = CreateCanvas();
  RectTransform* rt = CreateUiObject("Element", canvas->GetTransform());
  rt->Set(glm::vec2(1.0f), glm::vec2(1.0f), glm::vec2(1.0f), {-20, -20}, {100, 50});

  // A tween moving the Transform's local x is a move of the anchored position.
  Transform* t = rt->GetTransform();
  t->SetLocalPosition(t->GetLocalPosition() + glm::vec3(-30, 0, 0));
  EXPECT_EQ(rt->GetAnchoredPosition(), glm::vec2(-50, -20));

  // Screen-space world position: set one element's position from another's.
  RectTransform* other = CreateUiObject("Other", canvas->GetTransform());
  other->SetPosition(rt->GetPosition());
  EXPECT_NEAR(glm::distance(glm::vec2(other->GetPosition()), glm::vec2(1030, 1900)), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::distance(other->GetAnchoredPosition(), glm::vec2(490, 940)), 0.0f, 1e-3f);

  // The screen grows: the corner element keeps its distance from the top-right corner.
  h.Queue().SetScreenSize({1080, 2400});
  h.RunFrames(1);
  ExpectRect(rt->GetScreenRect(), {930, 2330, 100, 50});

  // Scale turns about the pivot: the upper-right corner stays put.
  t->SetLocalScale(glm::vec3(2.0f, 2.0f, 1.0f));
  ExpectRect(rt->GetScreenRect(), {830, 2280, 200, 100});
}

}  // namespace
}  // namespace eng::test
