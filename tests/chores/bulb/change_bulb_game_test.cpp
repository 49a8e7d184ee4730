#include <gtest/gtest.h>

#include "chores/bulb/bulb_motion_script.h"
#include "chores/bulb/change_bulb_game.h"
#include "chores/bulb/wire_motion_script.h"
#include "chores/host/chores_game_handler.h"
#include "chores/host/chores_host_hooks.h"
#include "platform/physics/world_pointer.h"
#include "platform/prefs/prefs.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/event_system.h"
#include "scenes/chores/chores_scene.h"
#include "tests/support/engine_harness.h"

namespace {

class ChangeBulbGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::SetCurrent(nullptr);
    ChoresHostHooks::Current() = {};
    auto& scenes = h.GetEngine().Scenes();
    scenes.RegisterScene(0, "House", [](eng::Scene&) { eng::GameObject::Create("HouseThing"); });
    ChoresScene::Register(scenes);
    scenes.LoadSceneNow(0);
    eng::InstallWorldPointerEvents(*eng::EventSystem::Current());
    ChoresGameHandlerEvents::LoadGame(ChoresGameType::Chore_ChangeBulb);
    ASSERT_TRUE(h.RunUntil([&] { return (host = ChoresGameHandler::Live()) && host->game; }, 30));
    game = dynamic_cast<ChangeBulbGame*>(host->game.Get());
    ASSERT_NE(game, nullptr);
    h.RunFrames(1);
  }

  // One leftward or rightward stroke across `pixels`: the press frame only records where it is.
  void Stroke(float fromX, float toX) {
    h.Press({fromX, 900.0f});
    h.RunFrames(1);
    h.MoveTo({toX, 900.0f});
    h.RunFrames(1);
    h.Release();
    h.RunFrames(1);
  }

  float LocalX(const eng::Ref<eng::GameObject>& o) { return o->GetTransform()->GetLocalPosition().x; }

  eng::test::EngineHarness h;
  ChoresGameHandler* host = nullptr;
  ChangeBulbGame* game = nullptr;
};

TEST_F(ChangeBulbGameTest, PlayedToCompletionWithTheMouse) {
  EXPECT_FLOAT_EQ(host->progressRequiredToCompleteLevel, 0.95f);
  EXPECT_TRUE(game->g_Hand->ActiveSelf());

  // The wrong way for the old bulb does nothing; a tap without a move does nothing either.
  Stroke(100.0f, 1000.0f);
  h.Tap({500.0f, 900.0f});
  EXPECT_FLOAT_EQ(LocalX(game->g_OldBulb), 0.0f);
  EXPECT_FALSE(game->g_Hand->ActiveSelf());  // the press hid the swipe hint

  // A full-width stroke in one frame of 1/60 s moves the bulb by 1/120.
  Stroke(1080.0f, 0.0f);
  EXPECT_NEAR(LocalX(game->g_OldBulb), 1.0f / 120.0f, 1e-5f);
  for (int i = 0; i < 10 && game->CurrentGameComponent == 0; ++i) Stroke(1080.0f, 0.0f);
  EXPECT_NEAR(host->tempProgress, 0.405f, 1e-5f);

  // While the new bulb slides in there is nothing to swipe.
  Stroke(0.0f, 1080.0f);
  EXPECT_EQ(game->g_NewBulb->GetComponent<BulbMotionScript>(), nullptr);
  h.RunSeconds(2.0);
  ASSERT_NE(game->g_NewBulb->GetComponent<BulbMotionScript>(), nullptr);
  EXPECT_FALSE(game->g_OldBulb->ActiveSelf());
  Stroke(1080.0f, 0.0f);  // wrong way for the new bulb
  EXPECT_NEAR(LocalX(game->g_NewBulb), 0.03f, 1e-5f);
  for (int i = 0; i < 10 && game->CurrentGameComponent == 1; ++i) Stroke(0.0f, 1080.0f);
  EXPECT_NEAR(host->tempProgress, 0.805f, 1e-5f);
  h.RunSeconds(1.0);
  EXPECT_FALSE(host->isLevelCompleted);

  // The pull-wire, clicked where the chore's camera shows it.
  const glm::vec3 wire = eng::Camera::Main()->WorldToScreenPoint(game->g_Wire->GetTransform()->GetPosition());
  h.Tap({wire.x, wire.y});
  h.RunSeconds(1.6);
  EXPECT_FLOAT_EQ(host->tempProgress, 1.0f);
  ASSERT_TRUE(h.RunUntil([&] { return host->isLevelCompleted; }, 120));
  EXPECT_FALSE(game->InputActive);
  h.RunFrames(2);
  EXPECT_FLOAT_EQ(LocalX(game->g_NewBulb), 0.0f);
  EXPECT_TRUE(game->g_NewBulb->GetComponentInChildren<eng::Light>(true)->IsEnabled());
  EXPECT_TRUE(game->g_NewBulb->GetComponent<eng::Renderer>()->GetMaterial()->IsKeywordEnabled("_EMISSION"));
  EXPECT_EQ(game->g_WireMove->GetTransform()->GetLocalPosition(), glm::vec3(-0.05f, 0.0f, 0.0f));
}

TEST_F(ChangeBulbGameTest, IdleHintComesBackOncePerRelease) {
  h.Tap({500.0f, 900.0f});
  EXPECT_FALSE(game->g_Hand->ActiveSelf());
  h.RunSeconds(4.9);
  EXPECT_FALSE(game->g_Hand->ActiveSelf());
  h.RunSeconds(0.2);
  EXPECT_TRUE(game->g_Hand->ActiveSelf());
  h.Tap({500.0f, 900.0f});
  EXPECT_FALSE(game->g_Hand->ActiveSelf());
}

TEST_F(ChangeBulbGameTest, StartedAgainAsARestartDoesItKeepsOneStepPerBulb) {
  game->StartGame();  // what a restart runs after the game has started itself
  EXPECT_EQ(game->g_OldBulb->GetComponents<BulbMotionScript>().size(), 1u);
  for (int i = 0; i < 10 && game->CurrentGameComponent == 0; ++i) Stroke(1080.0f, 0.0f);
  EXPECT_EQ(game->CurrentGameComponent, 1);
  EXPECT_NEAR(host->tempProgress, 0.405f, 1e-5f);  // the unscrewing ended once
}

}  // namespace
