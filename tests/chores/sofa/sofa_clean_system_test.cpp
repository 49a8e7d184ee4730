#include <gtest/gtest.h>

#include <cmath>

#include "chores/dirt/dirt_mask.h"
#include "chores/sofa/sofa_clean_system.h"
#include "platform/scene/game_object.h"
#include "tests/chores/dirt/chore_play.h"
#include "tests/support/engine_harness.h"

namespace {

TEST(SofaProgressTest, MixesTheCleanedShareWithTheHairs) {
  struct Case {
    float share;
    int done, max;
    float progress;
  } cases[] = {{1.0f, 0, 5, 0.75f}, {1.0f, 3, 5, 0.9f}, {0.995f, 0, 0, 1.0f}, {0.5f, 5, 5, 0.625f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(SofaCleanSystem::Progress(c.share, c.done, c.max), c.progress)
        << c.share << " " << c.done << "/" << c.max;
}

TEST(SofaProgressTest, HairsAreCountedByNameAndPickedByPrefix) {
  struct Case {
    const char* name;
    bool counted, pickable;
  } cases[] = {{"Hair1", true, true},     {"chair_leg", false, false}, {"ArmChair", false, false},
               {"hairband", true, false}, {"Haiku", false, true},      {"Cushion", false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(SofaCleanSystem::IsCountedHair(c.name), c.counted) << c.name;
    EXPECT_EQ(SofaCleanSystem::IsPickableHair(c.name), c.pickable) << c.name;
  }
  eng::test::EngineHarness h;
  eng::GameObject* sofa = eng::GameObject::Create("Sofa");
  eng::GameObject::Create("Hair1", sofa->GetTransform());
  eng::GameObject::Create("ArmChair", sofa->GetTransform());
  eng::GameObject* picked = eng::GameObject::Create("Hair2", sofa->GetTransform());
  eng::GameObject::Create("stray hair", sofa->GetTransform());
  EXPECT_EQ(SofaCleanSystem::CountHairs(*sofa), 3);
  EXPECT_EQ(SofaCleanSystem::UnpickableHairs(*sofa), std::vector<std::string>{"stray hair"});
  picked->SetActive(false);  // a picked hair no longer counts
  EXPECT_EQ(SofaCleanSystem::CountHairs(*sofa), 2);
}

TEST(SofaCleanSystemTest, EarlyTouchPaintsNothingThenVacuumingAndHairsComplete) {
  ChorePlay<SofaCleanSystem> p(ChoresGameType::Chore_Sofa);
  ASSERT_TRUE(p.Ready());
  SofaCleanSystem& g = *p.game;
  EXPECT_EQ(g.HairCountMax, 5);
  const eng::Camera& cam = *g.cam;

  // Before the mask is taken a touch does nothing harmful.
  EXPECT_FALSE(g.HasMask());
  const glm::vec2 front = p.Screen(cam, {0.0f, 0.4f, -0.8f});
  for (int i = 0; i < 4; ++i) p.Hold(front);
  EXPECT_FALSE(g.HasMask());
  EXPECT_FLOAT_EQ(p.host->tempProgress, 0.0f);
  p.Lift();
  p.h.RunSeconds(0.25);
  ASSERT_TRUE(g.HasMask());
  EXPECT_EQ(DirtMask::CountClean(g.sMesh->GetColors(), 0.0f), 0);

  // Two turns of the sofa under a vacuum going up and down the front.
  const eng::Transform* sofaP = g.sofaP.Get();
  const float startYaw = sofaP->GetEulerAngles().y;
  for (int frame = 0; frame < 900; ++frame) {
    const float y = 0.05f + 0.7f * std::fabs(std::sin(static_cast<float>(frame) * 0.4f));
    p.Hold(p.Screen(cam, {0.0f, y, -0.8f}));
  }
  p.Lift();
  EXPECT_NE(sofaP->GetEulerAngles().y, startYaw);  // it turns all the time
  const float share = DirtMask::Share(DirtMask::CountClean(g.sMesh->GetColors(), 0.9f), g.vertCount);
  EXPECT_GT(share, 0.99f);
  EXPECT_FLOAT_EQ(p.host->tempProgress, SofaCleanSystem::Progress(share, g.HairCountDone, g.HairCountMax));
  EXPECT_LT(g.HairCountDone, 3);  // not yet done: the hairs still count

  // Pick up the hairs left as each comes round to the front, until the host calls it done.
  for (int frame = 0; frame < 1200 && !p.host->isLevelCompleted; ++frame) {
    eng::GameObject* next = nullptr;
    for (int i = 1; i <= 5 && !next; ++i) {
      eng::GameObject* hair = eng::GameObject::Find("Hair" + std::to_string(i));
      if (hair && hair->ActiveSelf() && hair->GetTransform()->GetPosition().z < -0.7f) next = hair;
    }
    if (next) {
      // The press frame only starts the motor; the vacuum works from the next held frame.
      p.Hold(p.Screen(cam, next->GetTransform()->GetPosition()));
      p.Hold(p.Screen(cam, next->GetTransform()->GetPosition()));
      p.Lift();
    } else {
      p.h.RunFrames(1);
    }
  }
  ASSERT_TRUE(p.host->isLevelCompleted);
  EXPECT_GE(g.HairCountDone, 3);  // a clean sofa needs 60 % of its hairs for 0.9
  EXPECT_FALSE(g.InputActive);
}

}  // namespace
