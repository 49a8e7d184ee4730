// Drag and pinch gestures from scripted touches through the real input queue and UI event system.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>
#include <vector>

#include "house/gestures/gesture_sources.h"
#include "house/gestures/pan_zoom.h"
#include "house/gestures/pinch_camera_zoom.h"
#include "house/gestures/pinch_zoom.h"
#include "platform/log/log.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_object.h"
#include "tests/support/engine_harness.h"

namespace {

// Drives a PanZoom and a PinchZoom that share one stretched panel and checks what they report.
// Scripted touches enter through the harness, the following frames deliver them to the panel, and
// the recording listeners append names to order and payloads to pans or pinches for the tests to
// compare. The pointer counts are static and outlive a test, so SetUp resets them before it builds
// the panel. The last case works without the listeners and reads the zoom from a camera's field of
// view.
class GestureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PointerCounterEventData::ResetCounts();
    eng::GameObject* canvas = eng::CreateCanvas("Canvas");
    eng::RectTransform* rt = eng::CreateUiObject("Gestures", canvas->GetTransform());
    eng::StretchToParent(rt);
    // The stretched image gives touches anywhere on the canvas something to land on.
    rt->GetGameObject()->AddComponent<eng::Image>();
    panel = rt->GetGameObject();
    pan = panel->AddComponent<PanZoom>();
    pinch = panel->AddComponent<PinchZoom>();
  }

  // The native listeners add a name but no payload, so each pan step adds two entries to order and
  // one to pans. Payload i therefore belongs to order[2 * i] and order[2 * i + 1], which the drag
  // test relies on.
  void RecordPan() {
    pan->onPanZoomStarEvent.AddListener([this](PanZoom::PanZoomData d) { Pan("start", d); });
    pan->onPanZoomEvent.AddListener([this](PanZoom::PanZoomData d) { Pan("move", d); });
    pan->onPanZoomEndEvent.AddListener([this](PanZoom::PanZoomData d) { Pan("end", d); });
    pan->onPanZoomStarNativeEvent += [this](PanZoom::PanZoomData) { order.push_back("native start"); };
    pan->onPanZoomNativeEvent += [this](PanZoom::PanZoomData) { order.push_back("native move"); };
    pan->onPanZoomEndNativeEvent += [this](PanZoom::PanZoomData) { order.push_back("native end"); };
  }
  void Pan(const std::string& what, const PanZoom::PanZoomData& d) {
    order.push_back(what);
    pans.push_back(d);
  }

  void RecordPinch() {
    pinch->onPinchZoomStarEvent.AddListener([this](PinchZoom::PinchZoomData d) { Pinch("start", d); });
    pinch->onPinchZoomEvent.AddListener([this](PinchZoom::PinchZoomData d) { Pinch("move", d); });
    pinch->onPinchZoomEndEvent.AddListener([this](PinchZoom::PinchZoomData d) { Pinch("end", d); });
  }
  void Pinch(const std::string& what, const PinchZoom::PinchZoomData& d) {
    order.push_back(what);
    pinches.push_back(d);
  }
  int Count(const std::string& what) const {
    return static_cast<int>(std::count(order.begin(), order.end(), what));
  }

  // Members are constructed before SetUp runs, so the engine already exists when SetUp creates the
  // canvas and the panel.
  eng::test::EngineHarness harness;
  eng::GameObject* panel = nullptr;
  PanZoom* pan = nullptr;
  PinchZoom* pinch = nullptr;
  std::vector<std::string> order;
  std::vector<PanZoom::PanZoomData> pans;
  std::vector<PinchZoom::PinchZoomData> pinches;
};

TEST_F(GestureTest, DragGivesStartMovesAndEndWithAxisAndSign) {
  RecordPan();
  harness.Press({540, 960});
  harness.RunFrames(1);
  harness.DragTo({500, 600}, 4);  // 40 left, 360 down
  harness.Release();
  harness.RunFrames(1);

  ASSERT_GE(pans.size(), 3u);
  EXPECT_EQ(order.front(), "start");
  EXPECT_EQ(order[1], "native start");
  EXPECT_EQ(order[order.size() - 2], "end");
  EXPECT_EQ(order.back(), "native end");
  // At the start both positions are equal, so there is no direction yet and the sign is 0.
  const PanZoom::PanZoomData& start = pans.front();
  EXPECT_EQ(start.initialPosition1, start.currentPosition1);
  EXPECT_EQ(start.dirSign, 0);
  // Skips the first and last payloads, which are the start and the end, and visits just the moves
  // between them.
  for (std::size_t i = 1; i + 1 < pans.size(); ++i) {
    EXPECT_EQ(order[2 * i], "move");
    EXPECT_EQ(order[2 * i + 1], "native move");
    EXPECT_EQ(pans[i].initialPosition1, start.initialPosition1);
    // The drag begins and makes its first move in the same frame, where it has not moved yet: a tie.
    if (pans[i].currentPosition1 == start.initialPosition1) continue;
    EXPECT_EQ(pans[i].moveAxis, PanZoom::MoveAxis::Vertical);
    EXPECT_EQ(pans[i].moveDir, PanZoom::MoveDir::Down);
    EXPECT_EQ(pans[i].dirSign, -1);
  }
  // The last move sits just before the end payload. The drag goes down 360 in four steps of 90; a
  // start taken after the first step leaves 270, so the bound is -250 and not -360.
  const glm::vec2 delta = pans[pans.size() - 2].currentPosition1 - start.initialPosition1;
  EXPECT_LT(delta.y, -250.0f);
  // The end carries the release position but a neutral direction: sign 0 and the Horizontal axis,
  // even after this vertical drag. A listener that needs the final direction has to keep it from
  // the last move.
  const PanZoom::PanZoomData& end = pans.back();
  EXPECT_EQ(end.currentPosition1, glm::vec2(500, 600));
  EXPECT_EQ(end.dirSign, 0);
  EXPECT_EQ(end.moveAxis, PanZoom::MoveAxis::Horizontal);
  EXPECT_FALSE(pan->InitialEvent);

  // A move outside a start-end span is ignored.
  const std::size_t before = pans.size();
  eng::PointerEventData stray;
  pan->HandleDrag(stray);
  EXPECT_EQ(pans.size(), before);
}

TEST_F(GestureTest, DragDirectionFollowsTheDominantAxisWithTiesHorizontal) {
  RecordPan();
  struct Case {
    const char* what;
    glm::vec2 delta;
    PanZoom::MoveAxis axis;
    PanZoom::MoveDir dir;
    int sign;
  };
  using A = PanZoom::MoveAxis;
  using D = PanZoom::MoveDir;
  // The longer component picks the axis and an equal pair goes to Horizontal. For {-100, -300},
  // 300 beats 100, so the axis is Vertical, and the negative y gives Down and -1. Right and Up
  // give +1.
  const Case cases[] = {
      {"diagonal up right", {200, 200}, A::Horizontal, D::Right, 1},
      {"diagonal down left", {-200, -200}, A::Horizontal, D::Left, -1},
      {"more down than left", {-100, -300}, A::Vertical, D::Down, -1},
      {"up", {10, 300}, A::Vertical, D::Up, 1},
      {"left", {-300, 50}, A::Horizontal, D::Left, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The listeners are registered once before the loop and keep appending, so pans is emptied for
    // each case. order keeps growing and is not read here.
    pans.clear();
    const glm::vec2 from(540, 960);
    harness.Press(from);
    harness.RunFrames(1);
    harness.DragTo(from + c.delta, 2);  // begins half way; the last move covers the second half
    harness.Release();
    harness.RunFrames(1);
    ASSERT_GE(pans.size(), 3u);
    // The last move covers half of the delta, which keeps its proportions: {-100, -300} becomes
    // {-50, -150}, with the same dominant axis and signs.
    const PanZoom::PanZoomData& last = pans[pans.size() - 2];
    EXPECT_EQ(last.moveAxis, c.axis);
    EXPECT_EQ(last.moveDir, c.dir);
    EXPECT_EQ(last.dirSign, c.sign);
  }
}

TEST_F(GestureTest, TwoFingersGivePinchStartMovesAndEnd) {
  RecordPinch();
  eng::LogCapture cap;
  harness.Press({400, 900}, 0);
  harness.RunFrames(1);
  EXPECT_TRUE(order.empty());
  EXPECT_TRUE(cap.Contains("Simple Finger Counter: 1"));
  harness.Press({700, 900}, 1);
  harness.RunFrames(1);
  // The second finger brings the start and the first move in the same frame, so a listener must be
  // ready for a move at once.
  EXPECT_EQ(order, (std::vector<std::string>{"start", "move"}));
  EXPECT_EQ(PointerCounterEventData::touchCount, 2);

  harness.DragTo({800, 900}, 3, 1);  // spread from 300 to 400 apart
  // One move came with the start and three more come from the three drag steps.
  EXPECT_EQ(Count("move"), 4);
  const PinchZoom::PinchZoomData& d = pinches.back();
  EXPECT_EQ(d.initialPosition1, glm::vec2(400, 900));
  EXPECT_EQ(d.initialPosition2, glm::vec2(700, 900));
  // The initial positions stay fixed for the whole pinch, so this ratio is the total zoom since
  // the start, here 400 / 300, and not the change of one frame.
  const float ratio = glm::distance(d.currentPosition1, d.currentPosition2) /
                      glm::distance(d.initialPosition1, d.initialPosition2);
  EXPECT_FLOAT_EQ(ratio, 4.0f / 3.0f);

  // A third finger pauses the moves without ending the pinch; they resume at two.
  harness.Press({540, 400}, 2);
  harness.RunFrames(2);
  EXPECT_EQ(Count("move"), 4);
  harness.Release(2);
  harness.RunFrames(1);
  EXPECT_EQ(Count("end"), 0);
  // The moves resume in the very frame that handles the lifted third finger, taking the count from
  // 4 to 5. The two further frames make it 7.
  EXPECT_EQ(Count("move"), 5);
  harness.RunFrames(2);
  EXPECT_EQ(Count("move"), 7);

  harness.Release(1);
  // One finger is left down for a while, then lifted too. Neither may add a move or a second end,
  // which the counts after the last release confirm.
  harness.RunFrames(1);
  harness.RunFrames(2);
  harness.Release(0);
  harness.RunFrames(1);
  EXPECT_EQ(Count("start"), 1);
  EXPECT_EQ(Count("end"), 1);
  EXPECT_EQ(Count("move"), 7);
  EXPECT_EQ(PointerCounterEventData::touchCount, 0);
  EXPECT_TRUE(pinch->map.empty());
}

TEST_F(GestureTest, StalePointersNeverCountAgain) {
  RecordPinch();
  // An up that was never counted as down changes nothing.
  harness.Press({400, 900}, 0);
  harness.RunFrames(1);
  eng::PointerEventData unknown;
  unknown.pointerId = 7;
  // Pointer 7 was never pressed. Both records have to ignore it: the static touchCount and the map
  // kept by the component.
  PointerCounterEventData::notifyPointerUp(eng::EventSystem::Current(), unknown, panel);
  EXPECT_EQ(PointerCounterEventData::touchCount, 1);
  EXPECT_EQ(pinch->map.size(), 1u);

  // The panel goes away mid-touch and misses the ups; back again, one finger is one finger.
  harness.Press({700, 900}, 1);
  harness.RunFrames(1);
  // Two fingers are down here, so a pinch is running when the panel is switched off, and their
  // releases come while it is inactive.
  panel->SetActive(false);
  harness.Release(0);
  harness.Release(1);
  harness.RunFrames(1);
  panel->SetActive(true);
  EXPECT_EQ(PointerCounterEventData::touchCount, 0);
  harness.Press({500, 900}, 3);
  harness.RunFrames(2);
  // This start belongs to the first pinch; a stale pointer would pair with finger 3 and make a
  // second one. The end count of 0 shows that switching the panel off closes a pinch without an
  // end event, so listeners cannot count on one.
  EXPECT_EQ(Count("start"), 1);
  EXPECT_EQ(Count("end"), 0);
  EXPECT_EQ(pinch->map.size(), 1u);

  // A pause drops every count.
  harness.GetEngine().SetPaused(true);
  EXPECT_EQ(PointerCounterEventData::touchCount, 0);
  EXPECT_TRUE(pinch->map.empty());
  harness.GetEngine().SetPaused(false);
}

TEST_F(GestureTest, RawTouchZoomsClampTheCameraField) {
  auto* camera = eng::GameObject::Create("Camera")->AddComponent<eng::Camera>();
  auto* simple = camera->GetGameObject()->AddComponent<PinchZoom1>();
  simple->_camera = camera;
  camera->fieldOfView = 40.0f;
  struct Step {
    float apart;  // finger distance after the frame
    float fov;
  };
  // Spreading by 100 narrows by 50 (clamped at 15); pinching widens (clamped at 60).
  const Step steps[] = {{300, 40}, {340, 20}, {400, 15}, {350, 40}, {100, 60}};
  harness.Press({400, 900}, 0);
  harness.Press({700, 900}, 1);
  // Lets both touches land before any movement is measured.
  harness.RunFrames(1);
  // Each step works from the clamped field of the step before. From 40, spreading by 40 gives 20;
  // a further 60 would give -10 and stops at 15; closing by 50 gives 15 + 25 = 40; closing by 250
  // would give 165 and stops at 60.
  for (const Step& s : steps) {
    harness.MoveTo({400 + s.apart, 900}, 1);
    harness.RunFrames(1);
    EXPECT_FLOAT_EQ(camera->fieldOfView, s.fov) << s.apart;
  }

  // Both components write the same camera's field of view, so the first is switched off before the
  // second is measured.
  simple->SetEnabled(false);
  auto* closer = camera->GetGameObject()->AddComponent<PinchAndZoom>();
  closer->_camera = camera;
  closer->groundZ = 10.0f;
  camera->fieldOfView = 29.0f;
  // The fingers were left 100 apart by the last step, so 200 apart is a spread of 100 and the
  // field goes from 29 to 24.
  harness.MoveTo({600, 900}, 1);  // spread by 100: narrows, and the camera slides towards the fingers
  harness.RunFrames(1);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 29.0f - 100.0f * 0.05f);
  EXPECT_GT(camera->GetTransform()->GetPosition().y, 0.0f);
  // The return takes time, so the test runs half a second before it looks. The field comes back to
  // 29, its value before the spread, while the camera settles at a y of 0.9.
  closer->MoveBack();
  harness.RunSeconds(0.5);
  EXPECT_NEAR(camera->fieldOfView, 29.0f, 1e-4f);
  EXPECT_NEAR(camera->GetTransform()->GetPosition().y, 0.9f, 1e-4f);
  harness.Release(0);
  harness.Release(1);
  harness.RunFrames(1);
}

}  // namespace
