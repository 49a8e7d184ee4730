/*
 * Drives simulated clicks and drags through a headless canvas to check an input lock and a drag
 * forwarder. The lock is set through static calls and has to outlast a scene load, so the test
 * takes it before the menu is built. The forwarder gets its target from a static lookup function,
 * which must be set before a drag can reach anything and cleared before the target goes out of
 * scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/event_pass.h"
#include "core/util/event_system_utility.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/ui_object.h"
#include "tests/support/engine_harness.h"
#include "tests/support/ui/ui_driver.h"

namespace {

// Kept at namespace scope because the button's listener captures nothing; the test resets it
// before loading the menu.
int clicks = 0;

void BuildMenu(eng::Scene&) {
  eng::GameObject* canvas = eng::CreateCanvas("Menu");
  eng::RectTransform* rt = eng::CreateUiObject("Play", canvas->GetTransform());
  rt->Set(glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.5f), {540, 960}, {300, 120});
  rt->GetGameObject()->AddComponent<eng::Image>();
  rt->GetGameObject()->AddComponent<eng::Button>()->onClick.AddListener([] { ++clicks; });
}

TEST(EventSystemUtility, LockHoldsAcrossASceneChangeUntilReleased) {
  eng::test::EngineHarness h;
  h.GetEngine().Scenes().RegisterScene(1, "Menu", BuildMenu);
  clicks = 0;

  // The lock is taken while no menu exists, so the Play button built afterwards must still be
  // unable to receive the click.
  EventSystemUtility::SetInputAsDeactive();
  h.GetEngine().Scenes().LoadSceneNow(1);
  h.RunFrames(1);
  EXPECT_FALSE(EventSystemUtility::IsInputActive());
  eng::test::Click(h, "Menu/Play");
  EXPECT_EQ(clicks, 0);

  EventSystemUtility::SetInputAsActive();
  EXPECT_TRUE(eng::test::Click(h, "Menu/Play"));
  EXPECT_EQ(clicks, 1);
}

class RecordingReceiver final : public EventPass::IDragReceiver {
 public:
  std::vector<std::string> calls;
  void HandleDragStart(eng::PointerEventData&) override { calls.push_back("start"); }
  void HandleDrag(eng::PointerEventData& e) override {
    // The vertical delta is cut to an integer, so the expected text does not depend on float
    // formatting.
    calls.push_back("drag " + std::to_string(int(e.delta.y)));
  }
  void HandleDragEnd(eng::PointerEventData&) override { calls.push_back("end"); }
};

TEST(EventPass, ForwardsThePanelsDragsAndDropsThemWithoutAReceiver) {
  eng::test::EngineHarness h;
  eng::GameObject* canvas = eng::CreateCanvas("Hud");
  eng::RectTransform* panel = eng::CreateUiObject("DragPanel", canvas->GetTransform());
  panel->Set(glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.5f), {540, 400}, {600, 600});
  panel->GetGameObject()->AddComponent<eng::Image>();
  panel->GetGameObject()->AddComponent<EventPass>();

  eng::test::DragBetween(h, {540, 300}, {540, 460}, 4);  // no receiver yet: nothing to reach

  RecordingReceiver receiver;
  EventPass::SetReceiverLookup([&receiver] { return &receiver; });
  // The drag covers 160 units upwards in 4 steps, so each step reports a delta of 40 between one
  // start and one end.
  eng::test::DragBetween(h, {540, 300}, {540, 460}, 4);
  // The lookup holds a reference to the local receiver, so it is cleared before the test returns;
  // otherwise a later drag would reach a dead object.
  EventPass::SetReceiverLookup(nullptr);
  EXPECT_EQ(receiver.calls,
            (std::vector<std::string>{"start", "drag 40", "drag 40", "drag 40", "drag 40", "end"}));
}

}  // namespace
