#include "platform/ui/event_system.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/scene/destroy.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_system.h"
#include "tests/platform/ui/ui_fixture.h"
#include "tests/support/ui/ui_driver.h"

namespace eng::test {
namespace {

class UiEvents : public ::testing::Test {
 protected:
  EngineHarness h;
  GameObject* canvas = CreateCanvas("Canvas");
  int clicks = 0;
  Button* ok = ButtonBox("OkButton", canvas, {540, 960}, {300, 120}, &clicks);
};

TEST_F(UiEvents, ScriptedClickReachesButtonThroughInputQueue) {
  EXPECT_TRUE(Click(h, "Canvas/OkButton"));
  EXPECT_EQ(clicks, 1);

  // Pressed on the button, released elsewhere: no click.
  h.Press({540, 960});
  h.RunFrames(1);
  h.MoveTo({100, 100});
  h.Release();
  h.RunFrames(1);
  EXPECT_EQ(clicks, 1);

  // The mouse drives the same pipeline when no finger is down.
  h.MousePress({600, 1000});
  h.RunFrames(1);
  h.MouseRelease({600, 1000});
  h.RunFrames(1);
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiEvents, GlobalLockStopsUiEventsButNotRawInput) {
  EventSystem::Current()->SetEnabled(false);
  h.Press({540, 960});
  h.RunFrames(1);
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // Unlocked while the finger is still down: that press was never delivered, so its release
  // is not a click either.
  EventSystem::Current()->SetEnabled(true);
  h.RunFrames(1);
  h.Release();
  h.RunFrames(1);
  EXPECT_EQ(clicks, 0);

  Click(h, "Canvas/OkButton");
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEvents, HiddenTargetsAndNonInteractableButtonsGetNoClick) {
  struct Case {
    const char* what;
    void (*change)(Button*);
    int expected;
  };
  const Case cases[] = {
      {"as built", [](Button*) {}, 1},
      {"object inactive", [](Button* b) { b->GetGameObject()->SetActive(false); }, 0},
      {"button disabled", [](Button* b) { b->SetEnabled(false); }, 0},
      {"not interactable", [](Button* b) { b->SetInteractable(false); }, 0},
      {"group not interactable",
       [](Button* b) { b->GetGameObject()->AddComponent<CanvasGroup>()->SetInteractable(false); }, 0},
      {"image not a raycast target", [](Button* b) { b->GetComponent<Image>()->SetRaycastTarget(false); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int n = 0;
    GameObject* root = CreateCanvas(std::string("Case ") + c.what, 10);
    Button* b = ButtonBox("Button", root, {200, 300}, {100, 100}, &n);
    c.change(b);
    ClickAt(h, {200, 300});
    EXPECT_EQ(n, c.expected);
    root->SetActive(false);
  }
}

TEST_F(UiEvents, ClickBubblesFromLabelToButtonAndLaterSiblingIsOnTop) {
  // A label over the button takes the pointer and hands the click up to the button.
  Box("Label", ok->GetGameObject(), {150, 60}, {100, 40});
  ClickAt(h, {540, 960});
  EXPECT_EQ(clicks, 1);

  // A later sibling drawn over the button swallows it.
  Box("Cover", canvas, {540, 960}, {50, 50});
  ClickAt(h, {540, 960});
  EXPECT_EQ(clicks, 1);
  ClickAt(h, {440, 960});
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiEvents, BlockingCanvasGroupSwallowsTheClick) {
  struct Case {
    float alpha;
    bool blocks;
    int expected;
  };
  const Case cases[] = {{0.0f, true, 0}, {1.0f, true, 0}, {0.0f, false, 1}, {1.0f, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "alpha " << c.alpha << " blocks " << c.blocks);
    clicks = 0;
    GameObject* fade = CreateCanvas("Fade", 50);
    auto* group = fade->AddComponent<CanvasGroup>();
    group->SetAlpha(c.alpha);
    group->SetBlocksRaycasts(c.blocks);
    Box("Black", fade, {540, 960}, {1080, 1920});
    Click(h, "Canvas/OkButton");
    EXPECT_EQ(clicks, c.expected);
    Destroy(fade);
    h.RunFrames(1);
  }
}

TEST_F(UiEvents, SortingOrderPicksTheTopCanvas) {
  struct Case {
    int orderA, orderB;
    const char* expected;
  };
  const Case cases[] = {{5, 1, "A"}, {1, 5, "B"}, {3, 3, "B"} /* equal: later in the hierarchy */};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.orderA << " vs " << c.orderB);
    int a = 0, b = 0;
    GameObject* ca = CreateCanvas("A", c.orderA);
    GameObject* cb = CreateCanvas("B", c.orderB);
    ButtonBox("Button", ca, {540, 960}, {200, 200}, &a);
    ButtonBox("Button", cb, {540, 960}, {200, 200}, &b);
    ClickAt(h, {540, 960});
    EXPECT_EQ(a, std::string(c.expected) == "A" ? 1 : 0);
    EXPECT_EQ(b, std::string(c.expected) == "B" ? 1 : 0);
    Destroy(ca);
    Destroy(cb);
    h.RunFrames(1);
  }
}

TEST_F(UiEvents, DragReportsBeginDeltasAndEnd) {
  auto* rec = Box("Pad", canvas, {540, 400}, {600, 600})->GetGameObject()->AddComponent<PointerRecorder>();
  h.Press({540, 300});
  h.RunFrames(1);
  h.DragTo({540, 460}, 4);  // 40 px a frame
  h.Release();
  h.RunFrames(1);

  const std::vector<std::string> expected = {"down", "begin", "drag",  "drag", "drag",
                                             "drag", "up",    "click", "end"};
  EXPECT_EQ(rec->events, expected);
  ASSERT_EQ(rec->dragDeltas.size(), 4u);
  for (const glm::vec2& d : rec->dragDeltas) EXPECT_EQ(d, glm::vec2(0, 40));
  EXPECT_EQ(rec->endPosition, glm::vec2(540, 460));
}

TEST_F(UiEvents, DragTakenByParentCancelsTheRowsClick) {
  // A list row (button) inside a panel that scrolls by drag: dragging from the row moves the
  // panel and the row is let go without a click.
  auto* list = Box("List", canvas, {540, 400}, {600, 600})->GetGameObject()->AddComponent<PointerRecorder>();
  int rowClicks = 0;
  ButtonBox("Row", list->GetGameObject(), {300, 300}, {600, 100}, &rowClicks);
  h.Swipe({540, 400}, {540, 500}, 4);
  EXPECT_EQ(rowClicks, 0);
  EXPECT_EQ(list->events.front(), "begin");
  EXPECT_EQ(list->events.back(), "end");

  // A small wobble stays under the drag threshold: still a click.
  h.Swipe({540, 400}, {544, 403}, 2);
  EXPECT_EQ(rowClicks, 1);
}

class FingerRecorder final : public Component, public IPointerDownHandler, public IPointerUpHandler {
  DW_COMPONENT(FingerRecorder)

 public:
  std::vector<std::shared_ptr<PointerEventData>> down;
  std::vector<int> up;
  void OnPointerDown(PointerEventData& e) override { down.push_back(e.shared_from_this()); }
  void OnPointerUp(PointerEventData& e) override { up.push_back(e.pointerId); }
};

TEST_F(UiEvents, EachFingerIsItsOwnPointerWithALiveRecord) {
  auto* rec = Box("Panel", canvas, {540, 400}, {1000, 600})->GetGameObject()->AddComponent<FingerRecorder>();
  h.Press({300, 300}, 0);
  h.Press({700, 300}, 1);
  h.RunFrames(1);
  ASSERT_EQ(rec->down.size(), 2u);
  EXPECT_EQ(rec->down[0]->pointerId, 0);
  EXPECT_EQ(rec->down[1]->pointerId, 1);

  // A kept record follows its finger.
  h.MoveTo({750, 350}, 1);
  h.RunFrames(1);
  EXPECT_EQ(rec->down[1]->position, glm::vec2(750, 350));
  EXPECT_EQ(rec->down[1]->pressPosition, glm::vec2(700, 300));

  h.Release(1);
  h.RunFrames(1);
  h.Release(0);
  h.RunFrames(1);
  EXPECT_EQ(rec->up, (std::vector<int>{1, 0}));
}

// ---------------------------------------------------------------- world objects

class FakeRaycaster final : public IWorldRaycaster {
 public:
  // Everything whose screen point lies in the box hits `target`.
  Ref<GameObject> target;
  UiRect box{400, 800, 280, 320};
  std::optional<WorldHit> Raycast(const glm::vec3& origin, const glm::vec3& dir, float) override {
    EXPECT_FLOAT_EQ(glm::length(dir), 1.0f);
    if (!box.Contains(glm::vec2(origin))) return std::nullopt;
    return WorldHit{target, glm::vec3(origin.x, origin.y, 0.0f), glm::vec3(0, 0, -1), 10.0f};
  }
};

class WorldRecorder final : public Component, public IPointer3DHandler {
  DW_COMPONENT(WorldRecorder)

 public:
  int down = 0, drag = 0, up = 0, upAsButton = 0;
  void OnMouseDown() override { ++down; }
  void OnMouseDrag() override { ++drag; }
  void OnMouseUp() override { ++up; }
  void OnMouseUpAsButton() override { ++upAsButton; }
};

TEST_F(UiEvents, WorldHitGetsDownDragAndUpThroughTheRaycaster) {
  GameObject* cube = GameObject::Create("Cube");
  auto* rec = cube->AddComponent<WorldRecorder>();
  auto raycaster = std::make_shared<FakeRaycaster>();
  raycaster->target = cube;
  EventSystem* es = EventSystem::Current();
  es->SetWorldRaycaster(raycaster);
  es->SetScreenRayFunction([](glm::vec2 p) {
    return std::optional<ScreenRay>(ScreenRay{{p, -10.0f}, {0, 0, 3}});
  });

  h.Press({450, 850});  // beside the UI button
  h.RunFrames(1);
  h.DragTo({100, 100}, 3);  // leaves the object: drags still go to the pressed object
  h.Release();
  h.RunFrames(1);
  EXPECT_EQ(rec->down, 1);
  EXPECT_EQ(rec->drag, 3);
  EXPECT_EQ(rec->up, 1);
  EXPECT_EQ(rec->upAsButton, 0);  // released off the object

  h.Tap({450, 850});
  EXPECT_EQ(rec->down, 2);
  EXPECT_EQ(rec->upAsButton, 1);

  h.Tap({540, 960});  // on the UI button: it takes the press, the world behind it does not
  EXPECT_EQ(rec->down, 2);
  EXPECT_EQ(clicks, 1);

  // A panel that stands for the 3D view passes its presses on.
  ok->GetGameObject()->AddComponent<WorldViewPanel>();
  h.Tap({540, 960});
  EXPECT_EQ(rec->down, 3);
  EXPECT_EQ(rec->upAsButton, 2);
}

}  // namespace
}  // namespace eng::test
