#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "chores/host/chores_game_handler.h"
#include "chores/host/chores_host_hooks.h"
#include "chores/vegchop/veg_chop_manager.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"
#include "scenes/chores/chores_scene.h"
#include "tests/support/engine_harness.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

class VegChopManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::SetCurrent(nullptr);
    ChoresHostHooks::Current() = {};
    auto& scenes = h.GetEngine().Scenes();
    scenes.RegisterScene(0, "House", [](eng::Scene&) { eng::GameObject::Create("HouseThing"); });
    ChoresScene::Register(scenes);
    scenes.LoadSceneNow(0);
    ChoresGameHandlerEvents::LoadGame(ChoresGameType::Chore_VegetableChop);
    ASSERT_TRUE(h.RunUntil([&] { return (host = ChoresGameHandler::Live()) && host->game; }, 30));
    game = dynamic_cast<VegChopManager*>(host->game.Get());
    ASSERT_NE(game, nullptr);
    h.RunFrames(1);
  }

  float VegY() const { return game->veg->GetLocalPosition().y; }
  // The largest push one frame can give.
  float MaxPush() const { return 6.0f * game->cam->GetAspect() * kDt / 25.0f; }

  // Drags the held finger down `pixels` per frame for `frames` frames, noting the reported progress.
  void DragDown(float pixels, int frames) {
    for (int i = 0; i < frames && !game->isGameover; ++i) {
      pointer.y -= pixels;
      h.MoveTo(pointer);
      h.RunFrames(1);
      progress.push_back(host->tempProgress);
    }
  }

  eng::test::EngineHarness h;
  ChoresGameHandler* host = nullptr;
  VegChopManager* game = nullptr;
  glm::vec2 pointer{540.0f, 1700.0f};
  std::vector<float> progress;
};

TEST_F(VegChopManagerTest, TwoVegetablesDraggedDownFinishTheChore) {
  EXPECT_FLOAT_EQ(host->progressRequiredToCompleteLevel, 0.9f);
  EXPECT_FLOAT_EQ(VegY(), 0.3f);
  const int first = game->currentVeg;
  EXPECT_TRUE(game->vegGo[static_cast<std::size_t>(first)]->ActiveSelf());
  EXPECT_FALSE(game->vegGo[static_cast<std::size_t>(1 - first)]->ActiveSelf());

  // Strokes of 5 px a frame from near the top to near the bottom, until the second vegetable is through.
  std::vector<float> sizesAtSwitch;
  for (int stroke = 0; stroke < 8 && !game->isGameover; ++stroke) {
    pointer = {540.0f, 1700.0f};
    h.Press(pointer);
    h.RunFrames(1);
    DragDown(5.0f, 280);
    h.Release();
    h.RunFrames(1);
  }
  ASSERT_TRUE(game->isGameover);
  EXPECT_EQ(game->totalVeg, 0);
  EXPECT_EQ(game->currentVeg, first);  // the next index after the second wraps back

  // The reported progress climbs to 0.38, jumps to 0.5, climbs to 0.88 and ends at 1.
  float bestFirst = 0.0f, bestSecond = 0.0f;
  for (float p : progress) {
    if (p < 0.5f) bestFirst = std::max(bestFirst, p);
    if (p > 0.5f && p < 1.0f) bestSecond = std::max(bestSecond, p);
  }
  EXPECT_NEAR(bestFirst, 0.38f, MaxPush());
  EXPECT_NEAR(bestSecond, 0.88f, MaxPush());
  EXPECT_NE(std::find(progress.begin(), progress.end(), 0.5f), progress.end());
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

  // Slices grew 0.15, 0.2, ... up to 0.5 within each vegetable and started again for the second.
  std::vector<float> scales;
  for (const auto& s : game->InstantiateGO) scales.push_back(s->GetTransform()->GetLocalScale().x);
  ASSERT_GT(scales.size(), 20u);
  EXPECT_NEAR(scales[0], 0.15f, 1e-5f);
  EXPECT_NEAR(scales[1], 0.2f, 1e-5f);
  int restarts = 0;
  for (std::size_t i = 1; i < scales.size(); ++i) {
    EXPECT_LE(scales[i], 0.5f + 1e-5f);
    if (scales[i] < scales[i - 1]) {
      ++restarts;
      EXPECT_NEAR(scales[i], 0.15f, 1e-5f);
    }
  }
  EXPECT_EQ(restarts, 1);
  EXPECT_NEAR(*std::max_element(scales.begin(), scales.end()), 0.5f, 1e-5f);

  // The thrown slices settle: kinematic three seconds on.
  ASSERT_TRUE(h.RunUntil([&] { return host->isLevelCompleted; }, 120));
  h.RunSeconds(3.1);
  EXPECT_TRUE(game->InstantiateGO.back()->GetComponent<eng::Rigidbody>()->IsKinematic());
}

TEST_F(VegChopManagerTest, OnlyADownwardFingerPushesAndSlices) {
  h.Press(pointer);
  h.RunFrames(1);
  // A fast swipe pushes no more than 6 px worth in its frame.
  float before = VegY();
  DragDown(200.0f, 1);
  EXPECT_NEAR(before - VegY(), MaxPush(), 1e-6f);
  EXPECT_TRUE(game->isFingerDown);
  EXPECT_EQ(game->InstantiateGO.size(), 1u);  // the first slice comes at once

  // Holding still, then moving up: no push and no slices.
  before = VegY();
  const std::size_t slices = game->InstantiateGO.size();
  h.RunSeconds(0.5);
  pointer.y += 50.0f;
  h.MoveTo(pointer);
  h.RunSeconds(0.5);
  EXPECT_FLOAT_EQ(VegY(), before);
  EXPECT_FALSE(game->isFingerDown);
  EXPECT_EQ(game->InstantiateGO.size(), slices);

  // Moving down again resumes slicing at once.
  DragDown(2.0f, 1);
  EXPECT_EQ(game->InstantiateGO.size(), slices + 1);

  // Finish the first vegetable without lifting: the next one's first slice waits a second.
  while (game->totalVeg == 2) DragDown(6.0f, 1);
  EXPECT_FLOAT_EQ(VegY(), 0.3f);
  h.RunSeconds(0.3);
  const std::size_t atSwitch = game->InstantiateGO.size();
  DragDown(2.0f, 1);
  h.RunSeconds(0.9);
  EXPECT_EQ(game->InstantiateGO.size(), atSwitch);
  DragDown(1.0f, 10);
  EXPECT_EQ(game->InstantiateGO.size(), atSwitch + 1);
}

}  // namespace
