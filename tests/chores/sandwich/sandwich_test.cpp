#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include "chores/host/chores_game_handler.h"
#include "chores/host/chores_host_hooks.h"
#include "chores/sandwich/drag_object.h"
#include "chores/sandwich/sandwich_manager.h"
#include "platform/log/log.h"
#include "platform/physics/world_pointer.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/event_system.h"
#include "scenes/chores/chores_scene.h"
#include "tests/support/engine_harness.h"

namespace {

class SandwichTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::SetCurrent(nullptr);
    ChoresHostHooks::Current() = {};
    auto& scenes = h.GetEngine().Scenes();
    scenes.RegisterScene(0, "House", [](eng::Scene&) { eng::GameObject::Create("HouseThing"); });
    ChoresScene::Register(scenes);
    scenes.LoadSceneNow(0);
    eng::InstallWorldPointerEvents(*eng::EventSystem::Current());
    ChoresGameHandlerEvents::LoadGame(ChoresGameType::Chore_Sandwich);
    ASSERT_TRUE(h.RunUntil([&] { return (host = ChoresGameHandler::Live()) && host->game; }, 30));
    game = dynamic_cast<SandwichManager*>(host->game.Get());
    ASSERT_NE(game, nullptr);
    h.RunFrames(1);
    // The scene opens behind its fade, which takes the pointer until it has cleared.
    ASSERT_TRUE(h.RunUntil([&] { return !host->dummyfade->GetBlocksRaycasts(); }, 120));
  }

  // The table ingredient of an id (the one laid out in the scene; its copies lie on the same spot).
  DragObject* Part(int id) {
    for (auto& p : game->mainparts)
      if (p->myID == id) return p.Get();
    return nullptr;
  }

  glm::vec2 Screen(glm::vec3 world) const {
    const glm::vec3 s = game->myCam->WorldToScreenPoint(world);
    return {s.x, s.y};
  }

  // The pointer that puts a held ingredient over the floor point (x, z): the drag keeps the
  // ingredient at its screen depth, so find the height at which (x, z) has that depth.
  glm::vec2 PointerOver(float x, float z, float depth) const {
    const float d0 = game->myCam->WorldToScreenPoint({x, 0.0f, z}).z;
    const float d1 = game->myCam->WorldToScreenPoint({x, 1.0f, z}).z;
    return Screen({x, (depth - d0) / (d1 - d0), z});
  }

  // Picks the ingredient up on the table and lets go of it over (x, z).
  DragObject* Drop(int id, float x, float z, float* heldHeight = nullptr) {
    DragObject* part = Part(id);
    const glm::vec3 spot = part->startPos;
    h.Press(Screen(spot));
    h.RunFrames(1);
    auto* held = dynamic_cast<DragObject*>(
        eng::EventSystem::Current()->GetWorldPressTarget()
            ? eng::EventSystem::Current()->GetWorldPressTarget()->GetComponent<DragObject>()
            : nullptr);
    if (!held) {
      h.Release();
      h.RunFrames(1);
      return nullptr;
    }
    h.DragTo(PointerOver(x, z, held->mZCoord), 5);
    if (heldHeight) *heldHeight = held->GetTransform()->GetPosition().y;
    h.Release();
    h.RunFrames(1);
    return held;
  }

  glm::vec3 Stack() const { return game->downBread->GetTransform()->GetPosition(); }

  eng::test::EngineHarness h;
  ChoresGameHandler* host = nullptr;
  SandwichManager* game = nullptr;
};

TEST_F(SandwichTest, PlayedToCompletionWithTheMouse) {
  EXPECT_FLOAT_EQ(host->progressRequiredToCompleteLevel, 0.95f);
  ASSERT_EQ(game->partListIDs.size(), 10u);
  EXPECT_EQ(game->partListIDs[0], 1);  // the guided first sandwich
  EXPECT_TRUE(game->g_Hand->ActiveSelf());

  // Refused drops go back to the table; every press leaves a copy there.
  const int wrong = game->partListIDs[0] == 0 ? 2 : 0;
  struct Case {
    int id;
    float dz;
  };
  for (const Case c : {Case{wrong, 0.0f}, Case{game->partListIDs[0], 1.1f}}) {
    const std::size_t copies = game->sandwichParts.size();
    DragObject* held = Drop(c.id, Stack().x, Stack().z + c.dz);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(game->sandwichParts.size(), copies + 1);
    h.RunSeconds(0.6);
    EXPECT_LT(glm::distance(held->GetTransform()->GetPosition(), held->startPos), 1e-4f);
    EXPECT_EQ(game->totalPart, 0);
  }

  // Each accepted ingredient lands 0.05 above the last and floats 0.2 above the stack while held.
  for (int n = 0; n < 10; ++n) {
    const int id = game->currentID();
    float heldHeight = 0.0f;
    DragObject* placed = Drop(id, Stack().x, Stack().z, &heldHeight);
    ASSERT_NE(placed, nullptr) << n;
    EXPECT_NEAR(heldHeight, 0.1f + 0.05f * static_cast<float>(n) + 0.2f, 1e-4f);
    EXPECT_EQ(placed->GetTransform()->GetParent(), game->downBread->GetTransform());
    EXPECT_NEAR(placed->GetTransform()->GetLocalPosition().y, 0.1f + 0.05f * static_cast<float>(n), 1e-5f);
    EXPECT_EQ(game->totalPart, n + 1);
    EXPECT_NEAR(host->tempProgress, 0.1f * static_cast<float>(n + 1), 1e-5f);
    if (n == 0) {
      EXPECT_FALSE(game->g_Hand->ActiveSelf());
      EXPECT_TRUE(SandwichManager::IsTutorialCompleteExtra());
    }
  }
  // The tenth starts the finish at once: nothing on the table reacts any more.
  EXPECT_TRUE(game->isGameover);
  EXPECT_FALSE(game->CurrentHighlightPart->ActiveSelf());
  const std::size_t copies = game->sandwichParts.size();
  Drop(0, Stack().x, Stack().z);
  EXPECT_EQ(game->sandwichParts.size(), copies);
  EXPECT_EQ(game->totalPart, 10);
  ASSERT_TRUE(h.RunUntil([&] { return host->isLevelCompleted; }, 120));
  h.RunSeconds(3.5);
  EXPECT_TRUE(game->sandwichRigid.empty());
}

TEST_F(SandwichTest, RecipeUsesOnlyIngredientsOnTheTable) {
  SandwichManager::SetTutorialCompleteExtra(1);
  eng::LogCapture cap;
  game->mainparts.erase(std::remove_if(game->mainparts.begin(), game->mainparts.end(),
                                       [](const eng::Ref<DragObject>& p) { return p->myID == 3; }),
                        game->mainparts.end());
  for (int round = 0; round < 5; ++round) {
    game->StartMyGame();
    EXPECT_TRUE(std::find(game->partListIDs.begin(), game->partListIDs.end(), 3) == game->partListIDs.end());
  }
  EXPECT_TRUE(cap.Contains("the recipe uses only those"));
  EXPECT_FALSE(game->g_Hand->ActiveSelf());  // no guide once the first sandwich was made
}

}  // namespace
