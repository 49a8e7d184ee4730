// The canvas pass keeps what it learnt about each object between frames; these check that it
// notices every change that matters, and that it runs once a frame while the pointer rests.
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/scene/destroy.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/mask.h"
#include "platform/ui/ui_system.h"
#include "tests/platform/ui/ui_fixture.h"
#include "tests/support/ui/ui_driver.h"

namespace eng::test {
namespace {

// Finds the graphic's entry in the current drawing lists, or null if it is not drawn. The pointer
// leads into those lists, so look it up again after each frame instead of keeping it.
const UiDrawItem* ItemOf(const Graphic* g) {
  for (const UiCanvasBatch& b : UiSystem::Current()->Batches())
    for (const UiDrawItem& item : b.items)
      if (item.graphic == g) return &item;
  return nullptr;
}

class CanvasPass : public ::testing::Test {
 protected:
  // Members are built in the order declared, so the harness must stay first: the canvas and images
  // are created inside its engine.
  EngineHarness h;
  GameObject* canvas = CreateCanvas("Canvas");
  Image* panel = Box("Panel", canvas, {540, 960}, {400, 400});
  Image* inner = Box("Inner", panel->GetGameObject(), {50, 50}, {300, 300});
};

TEST_F(CanvasPass, ComponentsAddedOrRemovedBetweenFramesTakeEffect) {
  // This first frame gives the pass something to remember; without it the components below would
  // simply be part of its first look at the objects.
  h.RunFrames(1);
  ASSERT_NE(ItemOf(inner), nullptr);
  EXPECT_FLOAT_EQ(ItemOf(inner)->color.a, 1.0f);
  EXPECT_FALSE(ItemOf(inner)->clipped);

  auto* group = panel->GetGameObject()->AddComponent<CanvasGroup>();
  group->SetAlpha(0.5f);
  panel->GetGameObject()->AddComponent<RectMask2D>();
  Image* extra = CreateUiObject("Extra", canvas->GetTransform())->GetGameObject()->AddComponent<Image>();
  h.RunFrames(1);
  EXPECT_FLOAT_EQ(ItemOf(inner)->color.a, 0.5f);
  EXPECT_TRUE(ItemOf(inner)->clipped);
  EXPECT_NE(ItemOf(extra), nullptr);

  // Removed at the end of the frame; that frame's drawing lists no longer apply them.
  Destroy(group);
  Destroy(panel->GetGameObject()->GetComponent<RectMask2D>());
  h.RunFrames(1);
  EXPECT_FLOAT_EQ(ItemOf(inner)->color.a, 1.0f);
  EXPECT_FALSE(ItemOf(inner)->clipped);
}

TEST_F(CanvasPass, RectangleFollowsANewParent) {
  RectTransform* rt = inner->GetRectTransform();
  // Anchors at opposite corners with a zero size delta make the rectangle fill its parent, so its
  // size shows which parent was used.
  rt->Set(glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(0.0f));
  h.RunFrames(1);
  EXPECT_EQ(ItemOf(inner)->rect.size, glm::vec2(400.0f));

  Image* wide = Box("Wide", canvas, {540, 400}, {800, 100});
  rt->GetTransform()->SetParent(wide->GetTransform(), false);
  // Read before any frame has run: the transform answers for the new parent at once, while the
  // drawing list needs the next pass.
  EXPECT_EQ(rt->GetSize(), glm::vec2(800.0f, 100.0f));
  h.RunFrames(1);
  EXPECT_EQ(ItemOf(inner)->rect.size, glm::vec2(800.0f, 100.0f));
  // The new parent is centred on (540, 400) with size 800 x 100, so its lower-left corner is (540
  // - 400, 400 - 50) = (140, 350).
  EXPECT_EQ(rt->GetScreenRect().min, glm::vec2(140.0f, 350.0f));
}

TEST_F(CanvasPass, TintFollowsTheGroupsAboveTheButton) {
  struct Case {
    const char* what;
    bool outerInteractable;
    bool innerIgnoresParents;
    bool disabled;
  };
  const Case cases[] = {
      {"no group says no", true, false, false},
      {"outer group not interactable", false, false, true},
      {"inner group starts afresh", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* root = CreateCanvas(std::string("Case ") + c.what, 5);
    Image* outer = Box("Outer", root, {540, 960}, {400, 400});
    outer->GetGameObject()->AddComponent<CanvasGroup>()->SetInteractable(c.outerInteractable);
    int clicks = 0;
    Button* b = ButtonBox("Button", outer->GetGameObject(), {200, 200}, {100, 100}, &clicks);
    // The button has its own group in all three cases. With the flag false, the outer group's
    // refusal passes through it; with the flag true, the outer group no longer counts.
    b->GetGameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(c.innerIgnoresParents);
    h.RunFrames(1);
    const glm::vec4 want =
        (c.disabled ? b->colors.disabledColor : b->colors.normalColor) * b->colors.colorMultiplier;
    // Compared exactly after a single frame, so the tint must already be at its full value, not
    // partway through a fade.
    EXPECT_EQ(b->GetComponent<Image>()->GetTint(), want);
    EXPECT_EQ(b->IsInteractable(), !c.disabled);
    // Destroyed at once because the button's listener holds a pointer to clicks, which goes out of
    // scope with this iteration. It also keeps one case's canvas from lying over the next.
    DestroyImmediate(root);
  }
}

TEST_F(CanvasPass, RunsOnceAFrameWhileThePointerRestsAndAfreshForAPress) {
  int clicks = 0;
  Button* ok = ButtonBox("Ok", canvas, {200, 200}, {100, 100}, &clicks);
  // Lets the new button settle before counting starts, so the difference below covers resting
  // frames only.
  h.RunFrames(2);
  UiSystem* ui = UiSystem::Current();
  const long long before = ui->PassCount();
  h.RunFrames(10);
  EXPECT_EQ(ui->PassCount() - before, 10);

  // Moved between frames and tapped at once: the press is cast against where it is now.
  ok->GetComponent<RectTransform>()->SetAnchoredPosition({800, 1500});
  // No frame runs between the move and this call. A press cast against the previous lists would
  // still find the button around (200, 200) and the click would be lost.
  h.Tap({800, 1500});
  EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasPass, GraphicFreedBetweenFramesIsDroppedBeforeTheNextCast) {
  Input::Queue().MouseMove({540, 960});
  h.RunFrames(2);
  // Makes sure the pointer really was over the panel, so that the false at the end comes from the
  // destruction.
  EXPECT_TRUE(EventSystem::Current()->IsPointerOverGameObject());
  UiSystem* ui = UiSystem::Current();
  const long long passes = ui->PassCount();

  // A resting mouse reuses the last frame's lists; they must not reach the freed images.
  DestroyImmediate(panel->GetGameObject());
  // Destroying the panel takes its child Inner along, and both were in the lists. This cast comes
  // before any new frame, so it has to rebuild them itself, which is the one extra pass counted
  // next.
  EXPECT_FALSE(ui->Raycast({540, 960}).IsValid());
  EXPECT_EQ(ui->PassCount(), passes + 1);
  // The event system's own answer is checked only after a frame, when it has looked under the
  // resting pointer again.
  h.RunFrames(1);
  EXPECT_FALSE(EventSystem::Current()->IsPointerOverGameObject());
}

}  // namespace
}  // namespace eng::test
