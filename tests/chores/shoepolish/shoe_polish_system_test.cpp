#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "chores/host/chores_game_handler.h"
#include "chores/host/chores_host_hooks.h"
#include "chores/shoepolish/shoe_polish_system.h"
#include "platform/physics/world_pointer.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/event_system.h"
#include "scenes/chores/chores_scene.h"
#include "tests/support/engine_harness.h"
#include "ui/effects/motion_effects.h"

namespace {

class ShoePolishSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::SetCurrent(nullptr);
    ChoresHostHooks::Current() = {};
    ChoresHostHooks::Current().playHaptic = [this](int) { ++haptics; };
    auto& scenes = h.GetEngine().Scenes();
    scenes.RegisterScene(0, "House", [](eng::Scene&) { eng::GameObject::Create("HouseThing"); });
    ChoresScene::Register(scenes);
    scenes.LoadSceneNow(0);
    eng::InstallWorldPointerEvents(*eng::EventSystem::Current());
    ChoresGameHandlerEvents::LoadGame(ChoresGameType::Chore_Shoe);
    ASSERT_TRUE(h.RunUntil([&] { return (host = ChoresGameHandler::Live()) && host->game; }, 30));
    game = dynamic_cast<ShoePolishSystem*>(host->game.Get());
    ASSERT_NE(game, nullptr);
    h.RunFrames(1);
  }

  // The shoe in view, as screen pixels.
  glm::vec2 ShoeOnScreen() const {
    const glm::vec3 p = game->cam->WorldToScreenPoint(glm::vec3(0.0f));
    return {p.x, p.y};
  }

  // Back and forth over the shoe in view, one row at a time; the touch ray sits 2.5 % above the finger.
  void RubOnce() {
    const glm::vec2 c = ShoeOnScreen() - glm::vec2(0.0f, 0.025f * 1920.0f);
    h.Press(c + glm::vec2(-260.0f, 140.0f));
    h.RunFrames(1);
    for (int row = 0; row < 8; ++row) {
      const float y = 140.0f - 40.0f * static_cast<float>(row);
      const float x = row % 2 == 0 ? 260.0f : -260.0f;
      h.DragTo(c + glm::vec2(x, y), 24);
    }
    h.Release();
    h.RunFrames(1);
  }

  // The first `count` vertices of a shoe painted white, in its mesh and its working list.
  static void Whiten(eng::Mesh& mesh, std::vector<glm::vec4>& colors, int count) {
    colors = mesh.GetColors();
    for (int i = 0; i < count && i < static_cast<int>(colors.size()); ++i)
      colors[static_cast<std::size_t>(i)] = glm::vec4(1.0f);
    mesh.SetColors(colors);
  }
  void WhitenL(int count) { Whiten(*game->ShoeMeshL, game->vColorsL, count); }
  void WhitenR(int count) { Whiten(*game->ShoeMeshR, game->vColorsR, count); }

  eng::test::EngineHarness h;
  ChoresGameHandler* host = nullptr;
  ShoePolishSystem* game = nullptr;
  int haptics = 0;
};

TEST_F(ShoePolishSystemTest, BrushingBothShoesFinishesTheChore) {
  ASSERT_TRUE(game->ShoeL && game->ShoeR);
  EXPECT_EQ(ShoePolishSystem::Instance.Get(), game);
  EXPECT_EQ(game->vertCountL, game->ShoeMeshL->VertexCount() - 150);
  EXPECT_EQ(game->total, game->vertCountL + game->vertCountR);
  EXPECT_EQ(game->levelP_R->GetPosition(), ShoePolishSystem::kParked);
  EXPECT_FALSE(game->nextShoe->GetGameObject()->ActiveSelf());

  bool buttonSeenBeforeSwap = false;
  for (int i = 0; i < 60 && !host->isLevelCompleted; ++i) {
    RubOnce();
    if (!game->IsSwitchedShoe && game->IsNextShoeButtonShown) buttonSeenBeforeSwap = true;
    EXPECT_FLOAT_EQ(game->prg, std::min(1.0f, static_cast<float>(game->lPaint + game->rPaint) / game->total));
  }
  ASSERT_TRUE(h.RunUntil([&] { return host->isLevelCompleted; }, 120));
  EXPECT_TRUE(buttonSeenBeforeSwap);
  EXPECT_TRUE(game->IsSwitchedShoe);
  EXPECT_GT(game->rPaint, 0);
  EXPECT_GE(game->prg, 0.9f);
  EXPECT_GT(haptics, 0);
  EXPECT_FALSE(game->InputActive);
  // The swap sank the left stand out of view and raised the right one.
  EXPECT_NEAR(game->levelP_L->GetPosition().y, 20.0f, 1e-3f);
  EXPECT_NEAR(game->levelP_R->GetPosition().y, 0.0f, 1e-3f);
}

TEST_F(ShoePolishSystemTest, LeftThenRightCleanRunsTheFinaleOnce) {
  ASSERT_EQ(game->ShoeMeshL->VertexCount(), 3010);
  // The left shoe within 400 of its target: one clean. The right one then needs to be within 30.
  WhitenL(game->vertCountL - 399);
  game->CheckPercent();
  EXPECT_EQ(game->state, SHOE_STATE::ONE_CLEAN);
  EXPECT_FALSE(game->IsSwitchedShoe);
  WhitenL(game->ShoeMeshL->VertexCount());  // past half of both: the shoes swap
  game->CheckPercent();
  EXPECT_TRUE(game->IsSwitchedShoe);
  h.RunSeconds(2.0);
  WhitenR(game->vertCountR - 30);
  game->CheckPercent();
  EXPECT_EQ(game->state, SHOE_STATE::ONE_CLEAN);
  WhitenR(game->vertCountR - 29);
  game->CheckPercent();
  EXPECT_EQ(game->state, SHOE_STATE::BOTH_CLEAN);
  EXPECT_FALSE(game->ShoeL->GetGameObject()->GetComponent<rotate>()->IsEnabled());
  EXPECT_FALSE(game->ShoeR->GetGameObject()->GetComponent<rotate>()->IsEnabled());
  EXPECT_EQ(game->brushHandle->GetPosition(), ShoePolishSystem::kParked);
  h.RunSeconds(1.0);
  EXPECT_NEAR(glm::distance(game->levelP_L->GetPosition(), glm::vec3(-2.0f, 0.0f, 0.0f)), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::distance(game->levelP_R->GetPosition(), glm::vec3(2.0f, 0.0f, 0.0f)), 0.0f, 1e-3f);
  EXPECT_NEAR(std::abs(glm::dot(game->ShoeL->GetTransform()->GetLocalRotation(),
                                eng::Transform::EulerToQuat({30.0f, 180.0f, 0.0f}))),
              1.0f, 1e-4f);

  // Once over, the finale does not run again.
  game->brushHandle->SetPosition(glm::vec3(1.0f));
  game->CheckPercent();
  EXPECT_EQ(game->brushHandle->GetPosition(), glm::vec3(1.0f));
}

TEST_F(ShoePolishSystemTest, EarlySwapThroughTheButtonCompletesWithoutTheFinale) {
  // The right shoe's count does not move the state while both are dirty.
  WhitenR(200);
  game->CheckPercent();
  EXPECT_EQ(game->state, SHOE_STATE::BOTH_DIRTY);
  EXPECT_EQ(game->rPaint, 200);

  // From 0.42 the button shows, still short of one clean and of the swap at 0.5.
  WhitenL(game->vertCountL - 400);
  game->CheckPercent();
  ASSERT_GE(game->prg, 0.42f);
  ASSERT_EQ(game->state, SHOE_STATE::BOTH_DIRTY);
  EXPECT_TRUE(game->nextShoe->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(game->IsSwitchedShoe);

  // A tap on the button swaps the stands with one haptic.
  const int before = haptics;
  h.Tap({540.0f, 220.0f});
  EXPECT_EQ(haptics, before + 1);
  EXPECT_FALSE(game->nextShoe->GetGameObject()->ActiveSelf());
  h.RunSeconds(2.0);
  EXPECT_NEAR(game->levelP_L->GetPosition().y, 20.0f, 1e-3f);
  EXPECT_NEAR(game->levelP_R->GetPosition().y, 0.0f, 1e-3f);

  // Brushing the right shoe now completes the chore on the progress alone.
  for (int i = 0; i < 60 && !host->isLevelCompleted; ++i) RubOnce();
  ASSERT_TRUE(h.RunUntil([&] { return host->isLevelCompleted; }, 120));
  EXPECT_EQ(game->state, SHOE_STATE::BOTH_DIRTY);
  EXPECT_TRUE(game->ShoeR->GetGameObject()->GetComponent<rotate>()->IsEnabled());
}

}  // namespace
