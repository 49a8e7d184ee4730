// The outside camera's pan, clamp and focus; the room camera's orbit, zoom and flight; the pose blend.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "house/cameras/camera_rigs.h"
#include "house/cameras/lerp_camera_controller.h"
#include "house/gestures/gesture_sources.h"
#include "house/rows/element_view_base_controller.h"
#include "house/views/base_element_view.h"
#include "platform/prefs/prefs.h"
#include "platform/render/math_util.h"
#include "platform/scene/destroy.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_object.h"
#include "tests/support/engine_harness.h"

namespace {

using PanData = PanZoom::PanZoomData;

PanData Drag(glm::vec2 from, glm::vec2 to) { return PanZoom::MoveData(from, to); }

// A view whose camera target is a fixed object, whatever the progress; it remembers the value asked.
class FixedTargetView final : public BaseElementView {
  DW_COMPONENT(FixedTargetView)

 public:
  eng::Ref<eng::Transform> target;
  float asked = -1.0f;
  void OnDataUpdated() override {}
  void UpdateView() override {}
  void UpdateViewInstance() override {}
  void Init() override {}
  void OnElementCompleted() override {}
  void SetVersion(int) override {}
  eng::Transform* GetElementTransform(float value) override {
    asked = value;
    return target.Get();
  }
  eng::Transform* GetCameraPosTransform(float) override { return nullptr; }
};

class OutsideCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::SetCurrent(nullptr);
    GestureSources::Set(nullptr, nullptr);
    pan = eng::GameObject::Create("Pan")->AddComponent<PanZoom>();
    rotation = CameraRigs::BuildOuterCamera(nullptr, {0, 0, 0}, {0, 16, -14});
    rotation->SetPanZoom(pan);
    rig = rotation->parentTransform.Get();
    harness.RunFrames(1);  // Start: the resting pose
  }
  void DragBy(glm::vec2 delta, bool end = true) {
    const glm::vec2 from(540, 960);
    pan->onPanZoomStarNativeEvent.Invoke(Drag(from, from));
    pan->onPanZoomNativeEvent.Invoke(Drag(from, from + delta));
    if (end) pan->onPanZoomEndNativeEvent.Invoke(Drag(from, from + delta));
  }
  void Settle() { harness.RunSeconds(6.0); }

  eng::test::EngineHarness harness;
  PanZoom* pan = nullptr;
  HomeViewCameraRotation* rotation = nullptr;
  eng::Transform* rig = nullptr;
};

TEST_F(OutsideCameraTest, DragsPanTheRigWithinTheRectangle) {
  struct Case {
    const char* what;
    glm::vec2 delta;
    glm::vec3 rig;
  };
  // One screen height (1920) is 12 units of pan; a pan (a, b) puts the rig at x = -b, z = a.
  const Case cases[] = {
      {"small", {480, -480}, {3, 0, 3}},
      {"up, past the left edge", {0, 1920}, {-10.94f, 0, 0}},
      {"down, past the right edge", {0, -1920}, {5.47f, 0, 0}},
      {"right, past the far edge", {1920, 0}, {0, 0, 5.89f}},
      {"left, past the near edge", {-3840, 0}, {0, 0, -13.38f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rotation->SetCameraPreviousPosInstant();
    DragBy(c.delta, false);
    EXPECT_NEAR(glm::length(rotation->currentPos), glm::length(c.delta) / 1920.0f * 12.0f, 1e-4f);
    Settle();
    EXPECT_NEAR(rig->GetLocalPosition().x, c.rig.x, 1e-3f);
    EXPECT_NEAR(rig->GetLocalPosition().z, c.rig.z, 1e-3f);
    EXPECT_FLOAT_EQ(rig->GetLocalPosition().y, 0.0f);
    pan->onPanZoomEndNativeEvent.Invoke(PanData{});
  }

  // A drag starts from where the rig is (clamped), not from where an earlier drag overshot.
  rotation->SetCameraPreviousPosInstant();
  DragBy({0, 3840});
  Settle();
  DragBy({0, -480});
  Settle();
  EXPECT_NEAR(rig->GetLocalPosition().x, -10.94f + 3.0f, 1e-3f);

  // Without the subscription the rig stays put.
  rotation->Deregister(pan);
  DragBy({0, -1920});
  Settle();
  EXPECT_NEAR(rig->GetLocalPosition().x, -7.94f, 1e-3f);
}

TEST_F(OutsideCameraTest, FocusOnABuiltPartReturnsToRestUnlessADragEnds) {
  eng::Camera* camera = rotation->outerCam.Get();
  // An exterior element with 25 of 100 units made; its target lies beyond the far edge.
  Element pool;
  pool.elementID = ElementID::Exterior_Pool;
  pool.MaxLimit = 100;
  pool.SetCurrentElementsMade(25);
  ElementViewBaseController row(nullptr, &pool);
  auto* view = eng::GameObject::Create("PoolView")->AddComponent<FixedTargetView>();
  eng::Transform* target = eng::GameObject::Create("PoolTarget")->GetTransform();
  target->SetPosition({2, 5, 30});
  view->target = target;
  view->visibilityCurve =
      std::make_shared<VisibilityCurveVariation>(eng::AnimationCurve::Constant(0, 1, 0.9f));
  row.view3d = view;

  rotation->SetTarget(row);
  EXPECT_FLOAT_EQ(view->asked, 0.25f);  // the plain ratio, not the view's curve
  EXPECT_FLOAT_EQ(rotation->fovTemp, 35.0f);
  harness.RunSeconds(2.0);
  EXPECT_GT(rig->GetLocalPosition().z, 4.0f);
  EXPECT_LT(camera->fieldOfView, 40.0f);
  rotation->SetTarget(glm::vec3(-3, 0, -3));  // a second purchase restarts the wait
  harness.RunSeconds(2.4);
  EXPECT_FLOAT_EQ(rotation->fovTemp, 35.0f);
  harness.RunSeconds(0.2);
  EXPECT_FLOAT_EQ(rotation->fovTemp, 60.0f);
  Settle();
  EXPECT_NEAR(glm::length(rig->GetLocalPosition()), 0.0f, 1e-3f);
  EXPECT_NEAR(camera->fieldOfView, 60.0f, 1e-3f);

  // A drag that ends during the focus drops the return: the view stays where the drag left it. The drag
  // starts from wherever the rig has got to.
  rotation->SetTarget(glm::vec3(-3, 0, -3));
  harness.RunSeconds(2.0);
  const glm::vec3 reached = rig->GetLocalPosition();
  EXPECT_LT(reached.x, -2.5f);
  DragBy({0, -160});  // one unit further along +x
  harness.RunSeconds(4.0);
  EXPECT_FLOAT_EQ(rotation->fovTemp, 35.0f);
  EXPECT_NEAR(rig->GetLocalPosition().x, reached.x + 1.0f, 1e-3f);
  EXPECT_NEAR(rig->GetLocalPosition().z, reached.z, 1e-3f);

  rotation->SetCameraPreviousPosInstant();
  EXPECT_EQ(rig->GetLocalPosition(), glm::vec3(0.0f));
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);

  // No view, or no target: nothing changes.
  view->target = nullptr;
  rotation->SetTarget(row);
  row.view3d = nullptr;
  rotation->SetTarget(row);
  EXPECT_FLOAT_EQ(rotation->fovTemp, 60.0f);
}

TEST(CameraAngles, ClampAngleHoldsThePitchWithinThirtyDegreesOfLevel) {
  const float cases[][2] = {{40, 30}, {-40, 330}, {350, 350}, {10, 10}, {400, 30}, {-330, 30}, {200, 330}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(InnerViewDirection::ClampAngle(c[0], -30, 30), c[1]) << c[0];
  const float wide[][4] = {{10, 20, 40, 20}, {30, 20, 40, 30}, {50, 20, 40, 40}, {-10, 330, 30, 350}};
  for (const auto& c : wide) EXPECT_FLOAT_EQ(InnerViewDirection::ClampAngle1(c[0], c[1], c[2]), c[3]) << c[0];
}

class RoomCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::GameObject* canvas = eng::CreateCanvas("Canvas");
    eng::RectTransform* rt = eng::CreateUiObject("Gestures", canvas->GetTransform());
    eng::StretchToParent(rt);
    rt->GetGameObject()->AddComponent<eng::Image>();
    pan = rt->GetGameObject()->AddComponent<PanZoom>();
    pinch = rt->GetGameObject()->AddComponent<PinchZoom>();
    GestureSources::Set(pan, pinch);
    PointerCounterEventData::ResetCounts();
    scroll = CameraRigs::BuildRoomRig(nullptr, {10, 0, 10}, {0, 1.9f, -1.7f});
    orbit = scroll->rotationTransform.Get();
    scroll->GetGameObject()->SetActive(true);
    camera = orbit->getCamera->GetTransform();
    harness.RunFrames(1);
  }
  void TearDown() override { GestureSources::Set(nullptr, nullptr); }

  float Pitch() const { return eng::QuatToEuler(camera->GetLocalRotation()).x; }

  eng::test::EngineHarness harness;
  PanZoom* pan = nullptr;
  PinchZoom* pinch = nullptr;
  ScrollCamera* scroll = nullptr;
  InnerViewDirection* orbit = nullptr;
  eng::Transform* camera = nullptr;
};

TEST_F(RoomCameraTest, OneFingerTiltsWithinLimitsAndTwoFingersDoNot) {
  EXPECT_EQ(orbit->panZoom.Get(), pan);
  EXPECT_EQ(orbit->initialCamPos, glm::vec3(0, 1.9f, -1.7f));
  EXPECT_FLOAT_EQ(orbit->angleRotationX, 25.0f);
  camera->SetLocalRotation(glm::quat(1, 0, 0, 0));  // level, and staying so until a drag
  orbit->angleRotationX = 0.0f;

  float swipeStart = -1.0f;
  auto onSwipe = eng::Delegate<float>([&swipeStart](float yaw) { swipeStart = yaw; });
  RoomCameraGestures::CameraSwipeStart() += onSwipe;
  // The drag begins once the finger has moved a little; from there half a screen height up from level asks
  // for 40 degrees: held at 30.
  harness.Press({540, 300});
  harness.RunFrames(1);
  harness.DragTo({540, 312}, 1);
  ASSERT_TRUE(pan->InitialEvent);
  const float begin = pan->initialPos.y;
  harness.DragTo({540, begin + 480}, 1);
  EXPECT_FLOAT_EQ(orbit->angleRotationX, 20.0f);
  harness.DragTo({540, begin + 960}, 1);
  EXPECT_FLOAT_EQ(orbit->angleRotationX, 30.0f);
  EXPECT_FLOAT_EQ(swipeStart, 0.0f);
  harness.Release();
  harness.RunSeconds(4.0);
  EXPECT_NEAR(Pitch(), 30.0f, 0.05f);
  RoomCameraGestures::CameraSwipeStart() -= onSwipe;

  // A sideways drag of a quarter screen width turns the pivot by 20 degrees.
  harness.Press({540, 960});
  harness.RunFrames(1);
  harness.DragTo({528, 960}, 1);
  const float from = pan->initialPos.x;
  harness.DragTo({from - 270, 960}, 3);
  harness.Release();
  harness.RunSeconds(4.0);
  EXPECT_NEAR(orbit->angleRotationY, 20.0f, 0.01f);
  EXPECT_NEAR(scroll->GetTransform()->GetLocalEulerAngles().y, 20.0f, 0.05f);

  // Two fingers moving together do not tilt.
  const float before = orbit->angleRotationX;
  harness.Press({400, 500}, 0);
  harness.Press({700, 500}, 1);
  harness.RunFrames(1);
  for (int i = 1; i <= 4; ++i) {
    harness.MoveTo({400, 500.0f + 150.0f * i}, 0);
    harness.MoveTo({700, 500.0f + 150.0f * i}, 1);
    harness.RunFrames(1);
  }
  EXPECT_FLOAT_EQ(orbit->angleRotationX, before);
  harness.Release(0);
  harness.Release(1);
  harness.RunFrames(1);
}

TEST_F(RoomCameraTest, PinchZoomsOneDegreePerUnitWithinTheRange) {
  orbit->zoomValue = 60.0f;
  struct Case {
    float spread;  // change of finger distance
    float zoom;
  };
  const Case cases[] = {{20, 40}, {-15, 55}, {100, 30}, {-500, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spread);
    const float start = orbit->zoomValue;
    harness.Press({300, 900}, 0);
    harness.Press({800, 900}, 1);
    harness.RunFrames(1);
    harness.MoveTo({800 + c.spread, 900}, 1);
    harness.RunFrames(1);
    EXPECT_FLOAT_EQ(orbit->zoomValue, eng::Clamp(start - c.spread, 30.0f, 60.0f));
    harness.Release(0);
    harness.Release(1);
    harness.RunFrames(1);
    EXPECT_FLOAT_EQ(orbit->zoomValue, c.zoom);
  }
  harness.RunSeconds(3.0);
  EXPECT_NEAR(orbit->getCamera->fieldOfView, 60.0f, 0.01f);
}

TEST_F(RoomCameraTest, FlightGoesToThePartAndEndsWhenThePlayerTouches) {
  eng::Transform* target = eng::GameObject::Create("Target")->GetTransform();
  target->SetPosition({12, 1, 13});
  eng::Transform* position = eng::GameObject::Create("CameraPos")->GetTransform();
  position->SetPosition({10, 2, 9});
  EXPECT_FALSE(scroll->StartFlight(target, nullptr));  // no position: the camera stays where it is
  EXPECT_EQ(camera->GetParent(), scroll->GetTransform());

  orbit->zoomValue = 35.0f;
  ASSERT_TRUE(scroll->StartFlight(target, position));
  EXPECT_FLOAT_EQ(orbit->zoomValue, 60.0f);
  EXPECT_EQ(camera->GetParent(), position);
  harness.RunSeconds(5.0);
  EXPECT_NEAR(glm::distance(camera->GetPosition(), position->GetPosition()), 0.0f, 1e-3f);
  const glm::vec3 toTarget = glm::normalize(target->GetPosition() - camera->GetPosition());
  EXPECT_NEAR(glm::dot(camera->Forward(), toTarget), 1.0f, 1e-4f);

  // A one-finger drag hands the camera back; it eases to its resting place under the rig.
  harness.Press({540, 960});
  harness.RunFrames(1);
  harness.DragTo({600, 960}, 2);
  harness.Release();
  harness.RunFrames(1);
  EXPECT_FALSE(scroll->targetTransform);
  EXPECT_EQ(camera->GetParent(), scroll->GetTransform());
  harness.RunSeconds(4.0);
  EXPECT_NEAR(glm::distance(camera->GetLocalPosition(), orbit->initialCamPos), 0.0f, 1e-3f);

  // A pinch ends a flight too; so does a target that goes away.
  ASSERT_TRUE(scroll->StartFlight(target, position));
  harness.Press({300, 900}, 0);
  harness.Press({800, 900}, 1);
  harness.RunFrames(1);
  harness.MoveTo({820, 900}, 1);
  harness.RunFrames(1);
  EXPECT_FALSE(scroll->targetTransform);
  harness.Release(0);
  harness.Release(1);
  harness.RunFrames(1);
  ASSERT_TRUE(scroll->StartFlight(target, position));
  eng::Destroy(target->GetGameObject());
  harness.RunFrames(2);
  EXPECT_EQ(camera->GetParent(), scroll->GetTransform());
}

TEST(LerpCamera, BlendsBetweenTheCapturedPoses) {
  eng::test::EngineHarness harness;
  eng::Transform* from = eng::GameObject::Create("From")->GetTransform();
  eng::Transform* to = eng::GameObject::Create("To")->GetTransform();
  eng::Transform* moving = eng::GameObject::Create("Camera")->GetTransform();
  from->SetPosition({0, 0, 0});
  to->SetPosition({10, 4, -2});
  to->SetEulerAngles({0, 90, 0});
  LerpCameraController blend(from, to, moving);
  to->SetPosition({100, 100, 100});  // captured at construction
  const float cases[][2] = {{0, 0}, {0.5f, 45}, {1, 90}, {2, 90}};
  for (const auto& c : cases) {
    blend.Lerp(c[0]);
    const float t = eng::Clamp01(c[0]);
    EXPECT_NEAR(glm::distance(moving->GetPosition(), glm::vec3(10, 4, -2) * t), 0.0f, 1e-4f) << c[0];
    EXPECT_NEAR(moving->GetEulerAngles().y, c[1], 1e-3f) << c[0];
  }
}

}  // namespace
