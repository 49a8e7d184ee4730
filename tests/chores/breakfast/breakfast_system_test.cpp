/*
 * Plays the breakfast chore through its host in a frame-stepped engine and checks the pouring, the
 * bowl's count and the turntable. The fixture loads a small house scene, asks for the chore by
 * event and waits until the host holds a game, so the tests start with `host`, `game` and
 * `manager` set. The pouring test uses the pointer alone; the other two also call trigger handlers
 * and set fields, to reach states without playing up to them.
 */
#include <gtest/gtest.h>

#include <string>

#include "chores/breakfast/breakfast_manager.h"
#include "chores/breakfast/breakfast_system.h"
#include "chores/breakfast/table_movement.h"
#include "chores/host/chores_game_handler.h"
#include "chores/host/chores_host_hooks.h"
#include "platform/log/log.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/scene_manager.h"
#include "scenes/chores/chores_scene.h"
#include "tests/support/engine_harness.h"

namespace {

class BreakfastSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Prefs and hooks are reached through statics that outlive a fixture, so both are reset before
    // the scenes load, or one test's settings could reach the next.
    eng::Prefs::SetCurrent(nullptr);
    ChoresHostHooks::Current() = {};
    auto& scenes = h.GetEngine().Scenes();
    scenes.RegisterScene(0, "House", [](eng::Scene&) { eng::GameObject::Create("HouseThing"); });
    ChoresScene::Register(scenes);
    scenes.LoadSceneNow(0);
    ChoresGameHandlerEvents::LoadGame(ChoresGameType::Chore_BreakfastMilk);
    // The predicate assigns `host` on each try, so the pointer is set by the time the wait
    // succeeds. It gives up after 30 frames.
    ASSERT_TRUE(h.RunUntil([&] { return (host = ChoresGameHandler::Live()) && host->game; }, 30));
    game = dynamic_cast<BreakfastSystem*>(host->game.Get());
    ASSERT_NE(game, nullptr);
    manager = game->manager.Get();
    ASSERT_NE(manager, nullptr);
    h.RunFrames(1);
  }

  // The handlers under test tell colliders apart by object name, so a bare sphere with the right
  // name can play a ball or a marker.
  eng::Collider* Other(const std::string& name) {
    return eng::GameObject::Create(name)->AddComponent<eng::SphereCollider>();
  }

  eng::test::EngineHarness h;
  ChoresGameHandler* host = nullptr;
  BreakfastSystem* game = nullptr;
  BreakfastManager* manager = nullptr;
};

TEST_F(BreakfastSystemTest, PouringWhileHeldFillsTheBowlToCompletion) {
  eng::LogCapture cap;
  const glm::vec3 rest = manager->box->GetEulerAngles();
  h.Press({540.0f, 1000.0f});
  h.RunFrames(1);
  EXPECT_TRUE(manager->IsFingerDown);
  EXPECT_NE(manager->box->GetEulerAngles(), rest);

  // Steering: the pourer follows the finger within its limits.
  h.DragTo({300.0f, 1000.0f}, 10);
  // The finger went left, from 540 to 300, yet local x must come out positive: the box's local
  // axis runs against the screen's.
  const glm::vec3 moved = manager->box->GetLocalPosition();
  EXPECT_GT(moved.x, 0.0f);
  EXPECT_LE(moved.x, manager->BoxMovementLimitMax);
  h.DragTo({540.0f, 1000.0f}, 10);

  // Pour for a while, then lift: landings go on being counted but are reported at the next press.
  h.RunSeconds(3.0);
  h.Release();
  h.RunFrames(1);
  EXPECT_GT(manager->TotalFallenObjects, 0);
  const float reported = host->tempProgress;
  const int inside = manager->totalInsideObj;
  EXPECT_GT(inside, 0);
  h.RunSeconds(1.0);
  EXPECT_GT(manager->totalInsideObj, inside);
  EXPECT_FLOAT_EQ(host->tempProgress, reported);
  const int fallen = manager->TotalFallenObjects;
  h.Press({540.0f, 1000.0f});
  h.RunFrames(1);
  EXPECT_FLOAT_EQ(host->tempProgress, static_cast<float>(manager->totalInsideObj) / 350.0f);
  EXPECT_EQ(manager->TotalFallenObjects, fallen);  // the first drop comes 0.2 s after the press

  // The host completes at 0.9 of 350.
  ASSERT_TRUE(h.RunUntil([&] { return host->isLevelCompleted; }, 60 * 30));
  EXPECT_GE(manager->totalInsideObj, 315);
  EXPECT_FALSE(game->InputActive);
  // The host completes first, at 0.9, and turns input off, so the manager never gets to log its
  // own finish at the full 350.
  EXPECT_FALSE(cap.Contains("game Finish"));
}

TEST_F(BreakfastSystemTest, BowlCountsOnlyBallsAndEndsAtTheNeedWhileHeld) {
  struct Case {
    const char* name;
    int counted;
  };
  // A name counts when it contains "ball" in lower case, so the clone suffix does no harm and
  // "Ball" is left out.
  for (const Case& c : {Case{"cereal_ball(Clone)", 1}, Case{"ball", 1}, Case{"crumb", 0}, Case{"Ball", 0}}) {
    const int before = manager->totalInsideObj;
    manager->OnTriggerEnter(Other(c.name));
    EXPECT_EQ(manager->totalInsideObj - before, c.counted) << c.name;
  }

  eng::LogCapture cap;
  manager->totalInsideObj = 350;
  h.RunFrames(2);
  EXPECT_FALSE(manager->IsGameOver);  // decided only while the finger is down
  h.Press({540.0f, 1000.0f});
  h.RunFrames(1);
  EXPECT_TRUE(manager->IsGameOver);
  // The manager drops its finger state as it ends the game, although the pointer is still pressed
  // here.
  EXPECT_FALSE(manager->IsFingerDown);
  EXPECT_TRUE(cap.Contains("game Finish"));
  EXPECT_FLOAT_EQ(host->tempProgress, 1.0f);
}

TEST_F(BreakfastSystemTest, TurntableFlipsOncePerSecondAndSlowsInThePerfectZone) {
  TableMovement* table = manager->tableMovement.Get();
  ASSERT_NE(table, nullptr);
  // Its marker meets the "Direction" trigger half a turn from where it starts.
  const float start = table->speed;
  ASSERT_TRUE(h.RunUntil([&] { return table->speed < 0.0f; }, 60 * 12));
  EXPECT_FLOAT_EQ(table->speed, -start);

  table->SetEnabled(false);  // the scripted triggers below stand in for its own turning
  table->speed = start;
  // A flip locks the next one out for a second; waiting 1.05 s makes sure the flip seen above no
  // longer blocks the first scripted one.
  h.RunSeconds(1.05);
  eng::Collider* direction = Other("Direction");
  eng::Collider* perfect = Other("perfect");
  const float speed = table->speed;

  table->OnTriggerEnter(direction);
  // This second hit falls within the same second and must be ignored. If it counted, the two flips
  // would cancel out and the speed would keep its sign.
  table->OnTriggerEnter(direction);
  EXPECT_FLOAT_EQ(table->speed, -speed);
  h.RunSeconds(1.05);
  table->OnTriggerEnter(direction);
  EXPECT_FLOAT_EQ(table->speed, speed);

  table->OnTriggerEnter(perfect);
  EXPECT_TRUE(table->IsCenter);
  // Entering divides the speed by 2.5 and leaving restores it: a speed of 25 would drop to 10 and
  // return to 25.
  EXPECT_FLOAT_EQ(table->speed, speed / 2.5f);
  table->OnTriggerExit(perfect);
  EXPECT_FALSE(table->IsCenter);
  EXPECT_FLOAT_EQ(table->speed, speed);
}

}  // namespace
