/*
 * Feeds simulated fingers and mouse input to four touch components and records what their
 * callbacks report: a press-and-hold element on a canvas, a button on a world object hit through
 * the camera, a finger-count detector and a raw screen-tap listener. The components react as
 * frames run, so the number of RunFrames calls between a press and a release is part of what is
 * tested. The first two share a fixture per component, which collects the reports; the other two
 * build their engine inside the test. Each case has to lift its pointers before the next one
 * begins.
 */
#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/world_pointer.h"
#include "platform/render/camera.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_build.h"
#include "platform/ui/ui_object.h"
#include "tests/support/engine_harness.h"
#include "tests/support/ui/ui_driver.h"
#include "ui/touch/custom_touch_button.h"
#include "ui/touch/detech_touch.h"
#include "ui/touch/screen_tap_detection.h"
#include "ui/touch/world_ui_button.h"

namespace {

using HoldData = CustomTouchButton::HoldData;

// ================================================================== press-and-hold element

// A 200 x 200 handle in the middle of the screen that records what it reports.
class HoldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas = eng::CreateCanvas("Canvas");
    eng::RectTransform* rt = eng::UiBuild::Place("Handle", canvas->GetTransform(), {0, 0}, {200, 200});
    eng::UiBuild::AddImage(rt, glm::vec4(1.0f));
    button = rt->GetGameObject()->AddComponent<CustomTouchButton>();
    button->onTouchDown.AddListener([this](HoldData d) { downs.push_back(d); });
    button->onTouchHold.AddListener([this](HoldData d) { holds.push_back(d); });
    button->onTouchUp.AddListener([this](HoldData d) { ups.push_back(d); });
    h.RunFrames(1);
    // Measured after a frame has run on the finished canvas. Pointer positions in these tests are
    // offsets from this point.
    centre = eng::test::ScreenCentre(button->GetGameObject());
  }

  eng::test::EngineHarness h;
  eng::GameObject* canvas = nullptr;
  CustomTouchButton* button = nullptr;
  glm::vec2 centre{0.0f};
  std::vector<HoldData> downs, holds, ups;
};

TEST_F(HoldTest, HoldReportsMovementSinceTheLastReportAndTheReleaseComesOffTheElement) {
  h.Press(centre);
  h.RunFrames(1);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].position, centre);
  EXPECT_TRUE(button->isHold);
  // The press frame already reports, with no movement yet.
  ASSERT_EQ(holds.size(), 1u);
  EXPECT_EQ(holds[0], HoldData(centre, {0, 0}));

  h.MoveTo(centre + glm::vec2(30, 0));
  h.RunFrames(1);
  h.RunFrames(1);                         // resting: a report with no movement
  h.MoveTo(centre + glm::vec2(30, 500));  // far off the element, still held
  h.RunFrames(1);
  ASSERT_EQ(holds.size(), 4u);
  EXPECT_EQ(holds[1], HoldData(centre + glm::vec2(30, 0), {30, 0}));
  EXPECT_EQ(holds[2], HoldData(centre + glm::vec2(30, 0), {0, 0}));
  // The movement is counted from the previous report at (30, 0) and not from the press, so it is
  // (0, 500) and not (30, 500).
  EXPECT_EQ(holds[3], HoldData(centre + glm::vec2(30, 500), {0, 500}));
  EXPECT_EQ(button->holdData, holds[3]);
  // Despite its name this field moves along with the pointer: it holds the last reported position,
  // from which the next movement is measured.
  EXPECT_EQ(button->m_touchDownData, centre + glm::vec2(30, 500));

  h.Release();
  // Two frames, so that a repeated release or a late hold report would show up in the counts
  // below.
  h.RunFrames(2);
  ASSERT_EQ(ups.size(), 1u);
  // The release goes to the element that took the press, even though the pointer is far outside it
  // by now.
  EXPECT_EQ(ups[0].position, centre + glm::vec2(30, 500));
  EXPECT_FALSE(button->isHold);
  EXPECT_EQ(holds.size(), 4u);
}

TEST_F(HoldTest, TapAndHoldDifferOnlyInTheNumberOfHoldReports) {
  struct Case {
    const char* name;
    int heldFrames;  // frames run between press and release (0: both within one frame)
    bool mouse;
    size_t reports;
  };
  // The hold reports equal the frames run while the pointer is down: 0, 1 and 6 frames give 0, 1
  // and 6 reports. Even a press and release within one frame must give one down and one up. The
  // mouse has to behave exactly like a finger.
  for (const Case& c : {Case{"same frame", 0, false, 0}, Case{"tap", 1, false, 1}, Case{"hold", 6, false, 6},
                        Case{"mouse tap", 1, true, 1}, Case{"mouse hold", 6, true, 6}}) {
    downs.clear();
    holds.clear();
    ups.clear();
    if (c.mouse) {
      h.MousePress(centre);
    } else {
      h.Press(centre);
    }
    h.RunFrames(c.heldFrames);
    if (c.mouse) {
      h.MouseRelease(centre);
    } else {
      h.Release();
    }
    h.RunFrames(2);
    EXPECT_EQ(downs.size(), 1u) << c.name;
    EXPECT_EQ(holds.size(), c.reports) << c.name;
    EXPECT_EQ(ups.size(), 1u) << c.name;
    EXPECT_FALSE(button->isHold) << c.name;
  }
}

// An interrupted hold must end silently. Whoever listens gets neither more movement nor a release,
// so cleanup must not rely on onTouchUp alone.
TEST_F(HoldTest, InterruptionsEndTheHoldWithoutARelease) {
  struct Case {
    const char* name;
    std::function<void()> interrupt;
    std::function<void()> undo;
    bool atOnce;  // the lock is noticed at the element's next frame
  };
  eng::GameObject* go = button->GetGameObject();
  eng::EventSystem* events = eng::EventSystem::Current();
  // Each case pairs an interruption with the step that reverses it, so the same button and engine
  // can serve the next case. The lambdas capture local variables by reference and are only called
  // inside this test.
  const Case cases[] = {
      {"pause", [&] { h.GetEngine().SetPaused(true); }, [&] { h.GetEngine().SetPaused(false); }, true},
      {"deactivated", [&] { go->SetActive(false); }, [&] { go->SetActive(true); }, true},
      {"input lock", [&] { events->SetEnabled(false); }, [&] { events->SetEnabled(true); }, false},
  };
  for (const Case& c : cases) {
    downs.clear();
    holds.clear();
    ups.clear();
    h.Press(centre);
    // Two frames give the two hold reports counted below; a third would mean that the movement
    // made during the interruption was reported.
    h.RunFrames(2);
    ASSERT_TRUE(button->isHold) << c.name;
    c.interrupt();
    if (c.atOnce) {
      EXPECT_FALSE(button->isHold) << c.name << " ends the hold at once";
    }
    h.MoveTo(centre + glm::vec2(40, 0));
    h.RunFrames(2);
    // The pointer is still down when the interruption is lifted. The hold must not come back by
    // itself; it takes a new press.
    c.undo();
    h.RunFrames(1);
    EXPECT_FALSE(button->isHold) << c.name;
    EXPECT_EQ(holds.size(), 2u) << c.name << ": no report after the interruption";
    EXPECT_TRUE(ups.empty()) << c.name;
    // Comes after the check that no release was reported, and lifts the pointer so that the next
    // case starts with a fresh press.
    h.Release();
    h.RunFrames(1);
  }

  // A resume ends a hold too (the engine reports it as a pause change).
  h.GetEngine().SetPaused(true);
  // A press made during the pause does start a hold, which gives the resume something to end.
  h.Press(centre);
  h.RunFrames(1);
  ASSERT_TRUE(button->isHold);
  h.GetEngine().SetPaused(false);
  EXPECT_FALSE(button->isHold);
  h.Release();
  h.RunFrames(1);
}

TEST_F(HoldTest, OnlyAPressOnTheElementItselfStartsAHold) {
  // Beside the element.
  h.Tap(centre + glm::vec2(0, 300));
  EXPECT_TRUE(downs.empty());
  // A panel drawn over the element takes the press.
  eng::RectTransform* cover = eng::UiBuild::Place("Cover", canvas->GetTransform(), {0, 0}, {400, 400});
  // Placed after the handle on the same canvas and twice its size, so it covers the handle
  // completely. The press on the centre now belongs to the cover, and so does its release: the
  // handle must report neither.
  eng::UiBuild::AddImage(cover, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  h.Press(centre);
  h.RunFrames(3);
  EXPECT_TRUE(downs.empty());
  EXPECT_FALSE(button->isHold);
  EXPECT_TRUE(holds.empty());
  h.Release();
  h.RunFrames(1);
  EXPECT_TRUE(ups.empty());
}

// ================================================================== click target in the world

class WorldButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::GameObject* camObj = eng::GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->GetTransform()->SetPosition({0, 0, -10});
    camera = camObj->AddComponent<eng::Camera>();
    crate = eng::GameObject::Create("crate");
    crate->GetTransform()->SetPosition({2, 1, 0});
    crate->AddComponent<eng::BoxCollider>();
    button = crate->AddComponent<WorldUI::WorldUIButton>();
    button->onClick.AddListener([this] { ++clicks; });
    // Connects the event system to objects in the world, so that a press on the crate's collider
    // can reach its button.
    eng::InstallWorldPointerEvents(*eng::EventSystem::Current());
    h.RunFrames(1);
    // Projects the crate's centre to the screen, which gives the tests a point that is certain to
    // lie on it from the camera's present position.
    const glm::vec3 s = camera->WorldToScreenPoint({2, 1, 0});
    onCrate = {s.x, s.y};
  }

  eng::test::EngineHarness h;
  eng::Camera* camera = nullptr;
  eng::GameObject* crate = nullptr;
  WorldUI::WorldUIButton* button = nullptr;
  glm::vec2 onCrate{0.0f};
  int clicks = 0;
};

TEST_F(WorldButtonTest, ClickThroughTheCameraNeedsPressAndReleaseOnTheObject) {
  h.Tap(onCrate);
  EXPECT_EQ(clicks, 1);
  h.Tap(onCrate + glm::vec2(0, -400));
  EXPECT_EQ(clicks, 1) << "beside the object";
  // A swipe presses at its first point and releases at its second. One end off the crate, in
  // either order, is enough to lose the click.
  h.Swipe(onCrate, onCrate + glm::vec2(0, -400), 3);
  EXPECT_EQ(clicks, 1) << "released off the object";
  h.Swipe(onCrate + glm::vec2(0, -400), onCrate, 3);
  EXPECT_EQ(clicks, 1) << "pressed off the object";
  // Through a moved camera the same screen point misses.
  camera->GetTransform()->SetPosition({-3, 0, -10});
  // onCrate was projected with the camera at x = 0. From x = -3 the crate at x = 2 lies 5 units to
  // the side and no longer 2, so the old screen point no longer meets it.
  h.Tap(onCrate);
  EXPECT_EQ(clicks, 1);
}

// Intractable has no state apart from the collider: it reads and writes whether the collider is
// enabled, and a disabled collider cannot be hit.
TEST_F(WorldButtonTest, IntractableSwitchesTheCollider) {
  EXPECT_TRUE(button->Intractable());
  button->SetIntractable(false);
  EXPECT_FALSE(button->Intractable());
  EXPECT_FALSE(crate->GetComponent<eng::BoxCollider>()->IsEnabled());
  h.Tap(onCrate);
  EXPECT_EQ(clicks, 0);
  button->SetIntractable(true);
  EXPECT_TRUE(crate->GetComponent<eng::BoxCollider>()->IsEnabled());
  h.Tap(onCrate);
  EXPECT_EQ(clicks, 1);

  eng::LogCapture cap;
  // Without a collider there is nothing to switch. The getter answers false, and setting true
  // changes nothing except for a log line.
  auto* bare = eng::GameObject::Create("bare")->AddComponent<WorldUI::WorldUIButton>();
  EXPECT_FALSE(bare->Intractable());
  bare->SetIntractable(true);
  EXPECT_FALSE(bare->Intractable());
  EXPECT_TRUE(cap.Contains("no collider"));
}

TEST_F(WorldButtonTest, TheUiLockAndBlockingUiStopClicks) {
  eng::EventSystem* events = eng::EventSystem::Current();
  events->SetEnabled(false);
  h.Tap(onCrate);
  EXPECT_EQ(clicks, 0) << "locked";
  // Locked and unlocked again while the pointer is held: that press is gone.
  events->SetEnabled(true);
  h.Press(onCrate);
  h.RunFrames(1);
  events->SetEnabled(false);
  // The lock needs a frame of its own to be noticed during the press. Although the lock is off
  // again at the release, the click must not come through.
  h.RunFrames(1);
  events->SetEnabled(true);
  h.Release();
  h.RunFrames(1);
  EXPECT_EQ(clicks, 0) << "lock during the press";

  // A panel over the object takes the press, unless it stands for the 3D view.
  eng::GameObject* canvas = eng::CreateCanvas("Canvas");
  eng::RectTransform* panel = eng::UiBuild::Stretch("Panel", canvas->GetTransform());
  eng::UiBuild::AddImage(panel, glm::vec4(1.0f));
  h.Tap(onCrate);
  EXPECT_EQ(clicks, 0) << "blocked by the panel";
  // The same panel still covers the crate; this component alone makes it let clicks through to the
  // world.
  panel->GetGameObject()->AddComponent<eng::WorldViewPanel>();
  h.Tap(onCrate);
  EXPECT_EQ(clicks, 1) << "through the view's drag panel";
}

// ================================================================== finger count and screen tap

TEST(DetechTouchTest, FiresEveryFrameWithExactlyTheCountWhileArmed) {
  eng::test::EngineHarness h;
  auto* detector = eng::GameObject::Create("touchDetector")->AddComponent<DetechTouch>();
  // A new detector waits for five fingers but is not armed, so it stays quiet until isActive is
  // set.
  EXPECT_EQ(detector->touchCount, 5);
  EXPECT_FALSE(detector->isActive);
  int calls = 0;
  DetechTouch* seen = nullptr;
  detector->onTouchDetect = [&](DetechTouch* d) {
    ++calls;
    seen = d;
  };
  struct Case {
    int fingers;
    bool armed;
    int calls;  // over three frames with the fingers down
  };
  // The count has to match exactly: four and six fingers give nothing even when armed. Five give
  // one call per frame, so three frames make three calls and not one per gesture.
  for (const Case& c : {Case{5, false, 0}, Case{4, true, 0}, Case{6, true, 0}, Case{5, true, 3}}) {
    calls = 0;
    detector->isActive = c.armed;
    // Each finger has its own id, f, and its own place 80 apart, so that they count as separate
    // touches.
    for (int f = 0; f < c.fingers; ++f) h.Press({100.0f + 80.0f * f, 400.0f}, f);
    h.RunFrames(3);
    EXPECT_EQ(calls, c.calls) << c.fingers << " fingers, armed " << c.armed;
    for (int f = 0; f < c.fingers; ++f) h.Release(f);
    // Lets the releases take effect; fingers left over would be added to the count of the next
    // case.
    h.RunFrames(2);
  }
  EXPECT_EQ(seen, detector);

  // A callback that disarms and clears itself runs once.
  calls = 0;
  detector->onTouchDetect = [&](DetechTouch* d) {
    ++calls;
    // Clears the very callback that is running, so the detector must survive losing it in the
    // middle of the call. Five fingers stay down for three frames, which would otherwise make
    // three calls.
    d->onTouchDetect = nullptr;
    d->isActive = false;
  };
  detector->isActive = true;
  for (int f = 0; f < 5; ++f) h.Press({100.0f + 80.0f * f, 400.0f}, f);
  h.RunFrames(3);
  EXPECT_EQ(calls, 1);
}

TEST(ScreenTapDetectionTest, EveryPrimaryPressCountsOnceOverUiAndUnderTheLock) {
  eng::test::EngineHarness h;
  eng::GameObject* canvas = eng::CreateCanvas("Canvas");
  eng::UiBuild::AddImage(eng::UiBuild::Place("Panel", canvas->GetTransform(), {0, 0}, {300, 300}),
                         glm::vec4(1.0f));
  auto* detection = eng::GameObject::Create("tap")->AddComponent<ScreenTapDetection>();
  int taps = 0;
  detection->onScreenTap = [&] { ++taps; };
  h.RunFrames(1);
  // The middle of the screen, which is also the middle of the panel. The first press lands 600
  // away to miss it.
  const glm::vec2 mid = h.ScreenPoint(0.5f, 0.5f);

  h.Press(mid + glm::vec2(0, 600));  // off the panel
  h.RunFrames(4);                    // held: still one tap
  h.Release();
  h.RunFrames(1);
  EXPECT_EQ(taps, 1);
  h.Tap(mid);  // on the panel
  EXPECT_EQ(taps, 2);
  h.MousePress(mid);
  h.RunFrames(1);
  h.MouseRelease(mid);
  h.RunFrames(1);
  EXPECT_EQ(taps, 3) << "the mouse";
  eng::EventSystem::Current()->SetEnabled(false);
  h.Tap(mid);
  EXPECT_EQ(taps, 4) << "the UI lock does not stop raw taps";
  eng::EventSystem::Current()->SetEnabled(true);

  // A second finger is not the primary pointer.
  h.Press(mid, 0);
  h.RunFrames(1);
  h.Press(mid + glm::vec2(200, 0), 1);
  h.RunFrames(1);
  // The first finger raises the count from 4 to 5. The second, pressed while the first is still
  // down, adds nothing.
  EXPECT_EQ(taps, 5);
  h.Release(0);
  h.Release(1);
  h.RunFrames(1);
}

}  // namespace
