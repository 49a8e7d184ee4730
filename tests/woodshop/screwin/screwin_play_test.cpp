#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/random.h"
#include "scenes/woodshop/woodshop_scene.h"
#include "services/analytics/analytics_manager.h"
#include "tests/support/engine_harness.h"
#include "tests/woodshop/support/framing.h"
#include "woodshop/activity/rotate_by_drag.h"
#include "woodshop/activity/rotate_me.h"
#include "woodshop/host/game_abstract_handler.h"
#include "woodshop/host/wood_shop_host_hooks.h"
#include "woodshop/screens/my_gameplay_screen.h"
#include "woodshop/screwin/movement_test.h"
#include "woodshop/screwin/screwin_controller.h"
#include "woodshop/sound/sound_controller.h"

namespace {

// Builds a level entry with just the fields these tests need; the rest keep their defaults.
Activities Step(std::string id, GameType type, std::string model) {
  Activities a;
  a.uniqueID = std::move(id);
  a.gameType = type;
  a.woodenModel = std::move(model);
  return a;
}

// The raw pointers belong to the step opened by the latest Launch and must not be used after
// leaving the wood shop. A failed ASSERT inside a helper ends only that helper, not the test that
// called it.
class ScrewinPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::SetCurrent(nullptr);
    AnalyticsManager::ResetForTests();
    WoodShopHostHooks::Current() = {};
    auto& scenes = h.GetEngine().Scenes();
    // The house is the scene the wood shop is opened from and returns to, so it has to be loaded
    // before LoadGame is called.
    scenes.RegisterScene(0, "House", [](eng::Scene&) { eng::GameObject::Create("HouseThing"); });
    WoodShopScene::Register(scenes);
    scenes.LoadSceneNow(0);
  }
  void TearDown() override { WoodShopHostHooks::Current() = {}; }

  void Launch(const std::string& model, int stepIndex = 0) {
    Level l;
    l.uniqueID = "wood_level_test";
    // Fills the level so that the step under test sits at stepIndex: for 2 the list is pre0, pre1,
    // test_screwin.
    for (int i = 0; i < stepIndex; ++i)
      l.activityList.push_back(Step("pre" + std::to_string(i), GameType::Screwin, model));
    l.activityList.push_back(Step("test_screwin", GameType::Screwin, model));
    LevelDataObject::SetShared({{l}});
    GameAbstractHandlerEvents::LoadGame();
    h.RunUntil([] { return GameAbstractHandler::instance && GameAbstractHandler::instance->basegame; }, 30);
    ASSERT_TRUE(GameAbstractHandler::instance);
    auto* host = GameAbstractHandler::instance.Get();
    // Skip straight to the step under test.
    if (stepIndex > 0) host->NextGame(l, l.activityList[stepIndex]);
    // Fetched after the jump, so that run, controller and driver are those of the step under test.
    run = host->basegame.get();
    controller = dynamic_cast<ScrewinController*>(run->gameController.Get());
    ASSERT_NE(controller, nullptr);
    driver = controller->_screwDriver.Get();
    ASSERT_NE(driver, nullptr);
  }

  // Both the driver's travel and the camera's flight must be over, because a press during the
  // travel is ignored.
  bool Ready() { return !ScrewDriverN::isMovingToNext && !controller->isCameraMoving; }

  // Holds the pointer for `fraction` of the current screw's time, then releases.
  void Hold(float fraction) {
    ASSERT_TRUE(h.RunUntil([&] { return Ready(); }, 400));
    // Read after the wait, when the driver has arrived and timeToScrew is that of the screw about
    // to be driven.
    const float target = fraction * driver->timeToScrew;
    h.Press(h.ScreenPoint(0.5f, 0.5f));
    h.RunFrames(1);
    // Waits on currentTime instead of counting seconds, so a paused screw is continued: after
    // Hold(0.99f), Hold(1.02f) adds only the missing 0.03 T.
    ASSERT_TRUE(h.RunUntil([&] { return driver->currentTime >= target; }, 400));
    h.Release();
    h.RunFrames(1);
  }

  // Lists which parts are switched on, in child order, so one comparison checks the whole assembly
  // stage.
  std::vector<bool> PartsShown() {
    std::vector<bool> shown;
    eng::Transform* parts = controller->woodenPartParent->GetTransform();
    for (int i = 0; i < parts->ChildCount(); ++i)
      shown.push_back(parts->GetChild(i)->GetGameObject()->ActiveSelf());
    return shown;
  }

  eng::test::EngineHarness h;
  BaseGameManager* run = nullptr;
  ScrewinController* controller = nullptr;
  ScrewDriverN* driver = nullptr;
};

TEST_F(ScrewinPlayTest, ThreeScrewsAssembleTheStoolStageByStageAndTheStepCompletesAtItsSizeView) {
  Launch("StoolPiece");
  MyGameplayScreen* hud = UISystem::GetScreen<MyGameplayScreen>();
  ASSERT_NE(hud, nullptr);
  EXPECT_NE(eng::GameObject::Find("ScrewinRoot0"), nullptr);
  EXPECT_FALSE(GameAbstractHandler::instance->mainCamera->ActiveSelf()) << "the rig's camera takes over";
  EXPECT_TRUE(hud->simpleTextTutorial->ActiveSelf());
  EXPECT_EQ(controller->DrillCount(), 3);
  // Two parts are there from the start, and the first two screws each bring in one more, so the
  // third screw has nothing left to reveal.
  EXPECT_EQ(PartsShown(), (std::vector<bool>{true, true, false, false}));

  // The first screw of a run counts only once held for its whole time: a release at 0.99 T pauses it.
  Hold(0.99f);
  EXPECT_EQ(ScrewinController::currentDrill, 0);
  EXPECT_GT(driver->currentTime, 0.0f) << "the next hold continues the same screw";
  Hold(1.02f);
  EXPECT_EQ(ScrewinController::currentDrill, 1);
  EXPECT_TRUE(run->isTutorial0Done);
  EXPECT_FALSE(hud->perfactAnim->ActiveSelf()) << "the tutorial screw is not rated";
  EXPECT_EQ(PartsShown(), (std::vector<bool>{true, true, true, false}));
  eng::Transform* legB = controller->woodenPartParent->GetTransform()->GetChild(2);
  // The new part starts 5 units off along x and slides to the local origin, its assembled place.
  EXPECT_EQ(legB->GetGameObject()->GetComponent<WoodenPart>()->startPosition, glm::vec3(-5.0f, 0.0f, 0.0f));
  h.RunSeconds(0.7);
  EXPECT_NEAR(glm::length(legB->GetLocalPosition()), 0.0f, 1e-4f) << "slid into place in 0.6 s";
  EXPECT_NEAR(hud->ShownProgress(), 1.0f / 3.0f, 0.02f);

  // A press while the driver travels does nothing.
  h.Press(h.ScreenPoint(0.5f, 0.5f));
  h.RunFrames(1);
  EXPECT_FALSE(driver->isDown);
  h.Release();
  h.RunFrames(1);

  Hold(1.05f);  // perfect in the level's first step
  EXPECT_EQ(ScrewinController::currentDrill, 2);
  EXPECT_TRUE(hud->perfactAnim->ActiveSelf());
  EXPECT_EQ(PartsShown(), (std::vector<bool>{true, true, true, true}));
  h.RunSeconds(0.9);
  EXPECT_FALSE(hud->perfactAnim->ActiveSelf()) << "the pop hides after 0.8 s";

  Hold(1.2f);  // good
  EXPECT_TRUE(driver->isFurnitureDone);
  // The index goes back to 0 after the last screw, so isFurnitureDone is what tells the end from
  // the beginning.
  EXPECT_EQ(ScrewinController::currentDrill, 0);
  EXPECT_TRUE(hud->goodAnim->ActiveSelf());
  EXPECT_FALSE(run->isGameOver) << "the finishing flight comes first";
  ASSERT_TRUE(h.RunUntil([&] { return run->isGameOver; }, 120));

  eng::Transform* rig = controller->screwinCamera->GetTransform();
  // The values are local to the rig's parent and hold once the flight has ended, which is why they
  // are read only after isGameOver.
  EXPECT_NEAR(glm::distance(rig->GetLocalPosition(), glm::vec3(-1.986f, 1.3f, 2.41f)), 0.0f, 1e-3f);
  EXPECT_NEAR(rig->GetGameObject()->GetComponent<eng::Camera>()->fieldOfView, 30.0f, 1e-3f);
  eng::GameObject* piece = controller->woodenModel.Get();
  ASSERT_NE(piece->GetComponent<RotateMe>(), nullptr);
  // The finished piece turns slowly by itself and can also be turned by dragging.
  EXPECT_EQ(piece->GetComponent<RotateMe>()->SpeedY, 5.0f);
  EXPECT_NE(piece->GetComponent<RotateByDrag>(), nullptr);
  h.RunSeconds(1.0);
  EXPECT_NEAR(hud->ShownProgress(), 1.0f, 0.01f) << "the bar stays full after the last screw";
}

TEST_F(ScrewinPlayTest, APieceOutOfPlaceRefusesThePressAndTheSameScrewStartsOver) {
  Launch("StoolPiece");
  ASSERT_TRUE(h.RunUntil([&] { return Ready(); }, 400));
  // Kept as a Ref because it turns false when the screw is destroyed, which a raw pointer could
  // not show.
  const eng::Ref<eng::Transform> firstScrew = driver->screw;
  eng::Transform* piece = controller->woodenModel->GetTransform();
  // Any place but the origin will do here; the refused press must bring the piece back to exactly
  // zero.
  piece->SetPosition({0.3f, 0.0f, 0.0f});

  // The screens' lost-chance hook never answers: the driver finds its own way back to play.
  h.Press(h.ScreenPoint(0.5f, 0.5f));
  h.RunFrames(1);
  EXPECT_FALSE(driver->isDown);
  EXPECT_EQ(piece->GetPosition(), glm::vec3(0.0f));
  EXPECT_EQ(ScrewinController::currentDrill, 0) << "neither progress nor stage goes back";
  EXPECT_FALSE(SoundController::isplaying(SoundController::ScrewDrillLoop));
  h.Release();
  // The replacement screw is checked only after the release and two more frames.
  h.RunFrames(2);
  EXPECT_FALSE(firstScrew) << "the refused screw is replaced";
  ASSERT_NE(driver->screw.Get(), nullptr);

  // A full hold on the new screw finishes drill 0, so the refusal has cost only the time.
  Hold(1.02f);
  EXPECT_EQ(ScrewinController::currentDrill, 1);
}

TEST_F(ScrewinPlayTest, EachDrillPointIsInViewOnceTheCameraHasFlownToIt) {
  for (const char* model : {"StoolPiece", "SideTablePiece", "ShelfPiece"}) {
    SCOPED_TRACE(model);
    Launch(model);
    // Fetched anew for each model, since the rig and its camera belong to the scene that Launch
    // has just opened.
    const eng::Camera& camera = *controller->screwinCamera->GetComponent<eng::Camera>();
    eng::Transform* points = controller->drillPointsParent->GetTransform();
    const int count = controller->DrillCount();
    for (int i = 0; i < count; ++i) {
      ASSERT_TRUE(h.RunUntil([&] { return Ready(); }, 400));
      const eng::Transform* point = points->GetChild(i);
      // Worked out only for the failure message; InView does its own projection for the check.
      const glm::vec3 v = camera.WorldToViewportPoint(point->GetPosition());
      EXPECT_TRUE(woodshop_test::InView(camera, point->GetPosition()))
          << "drill point " << i << " (side "
          << static_cast<int>(point->GetGameObject()->GetComponent<DrillPoint>()->_place) << ") at viewport "
          << v.x << ", " << v.y << ", depth " << v.z;
      // Finishing the screw is what sends the camera on to the next drill point.
      Hold(1.02f);
    }
    ASSERT_TRUE(h.RunUntil([&] { return run->isGameOver; }, 200));
    GameAbstractHandler::instance->OnBackToMainGame();
    // The old host has to be gone before the next Launch, whose wait for a host and a running game
    // would otherwise be met at once by the old ones.
    ASSERT_TRUE(h.RunUntil([] { return !GameAbstractHandler::instance; }, 120));
    eng::Prefs::SetCurrent(nullptr);  // the next piece's level is unfinished again
  }
}

TEST(MovementTestMode, ThePieceShuttlesBetweenThePointsAndTheCircleTurnsAfterEachTrip) {
  eng::test::EngineHarness h;
  // A fixed seed makes the turns the same on each run; the check for at least one standstill in
  // ten trips relies on it.
  eng::Random::InitState(7);
  eng::Transform* circle = eng::GameObject::Create(MovementTest::kCircleName)->GetTransform();
  eng::Transform* p1 = eng::GameObject::Create("1", circle)->GetTransform();
  eng::Transform* p2 = eng::GameObject::Create("2", circle)->GetTransform();
  eng::GameObject* piece = eng::GameObject::Create("Piece");
  // Placed off the origin so that the reset made by StartMoving can be seen.
  piece->GetTransform()->SetPosition({1.0f, 0.0f, 0.0f});
  auto* test = piece->AddComponent<MovementTest>();
  test->circle = circle;
  test->point1 = p1;
  test->point2 = p2;

  test->StartMoving(RotateAxis::Y);
  EXPECT_EQ(piece->GetTransform()->GetPosition(), glm::vec3(0.0f)) << "it starts from the origin";
  h.RunSeconds(1.05);
  EXPECT_TRUE(test->canMove);
  EXPECT_TRUE(test->YrotaAxis && !test->XrotaAxis && !test->ZrotaAxis);
  EXPECT_EQ(p1->GetLocalPosition(), glm::vec3(0.03f, 0.0f, 0.0f));
  // Distance from the piece to a point in world space, so it stays right after the circle has
  // turned the points.
  auto at = [&](eng::Transform* p) {
    return glm::distance(piece->GetTransform()->GetPosition(), p->GetPosition());
  };
  ASSERT_TRUE(h.RunUntil([&] { return at(p2) < 1e-6f; }, 70)) << "out to point2 in a second";
  EXPECT_NEAR(test->GetTime(), 1.0f, 1e-3f);

  // Each round trip ends with a turn of 50 to 89 degrees, or none, but never none twice running.
  int trips = 0, standstills = 0;
  bool lastZero = false;
  while (trips < 10) {
    ASSERT_TRUE(h.RunUntil([&] { return at(p1) < 1e-6f; }, 130)) << "back at point1 within a round trip";
    // Taken on arrival, before the turn; the wait below lasts until the piece leaves again, when
    // the turn has been made.
    const glm::quat arrived = circle->GetLocalRotation();
    ASSERT_TRUE(h.RunUntil([&] { return at(p1) > 1e-6f; }, 5)) << "and off again";
    ++trips;
    // Multiplying by the inverse of the earlier rotation leaves just this trip's turn, whatever
    // the circle had turned before.
    const float turn = glm::degrees(glm::angle(circle->GetLocalRotation() * glm::inverse(arrived)));
    // Turns are either none or at least 50 degrees, so half a degree separates them clearly from
    // rounding noise.
    if (turn > 0.5f) {
      EXPECT_GE(turn, 49.9f) << trips;
      EXPECT_LE(turn, 89.1f) << trips;
      lastZero = false;
    } else {
      EXPECT_FALSE(lastZero) << "two standstills in a row at trip " << trips;
      lastZero = true;
      ++standstills;
    }
  }
  EXPECT_EQ(trips, 10);
  EXPECT_GT(standstills, 0);

  test->StopMoving();
  EXPECT_FALSE(test->canMove);
  const glm::vec3 stopped = piece->GetTransform()->GetPosition();
  // Half a second would carry a moving piece halfway to the other point, so an unchanged position
  // shows that it really stopped.
  h.RunSeconds(0.5);
  EXPECT_EQ(piece->GetTransform()->GetPosition(), stopped);
}

}  // namespace
