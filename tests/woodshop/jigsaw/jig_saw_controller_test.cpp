/*
 * Plays the jigsaw step through simulated presses and checks the cutting time, the drawn line, the
 * progress bar and the camera at the end. StepPlay sets up the step for a named board template,
 * and the tests then read the controller it created. Holding adds to the current cut's time and a
 * release after the full time ends that cut, which either starts the next one or finishes the
 * step. The current cut number is static, so it is shared state and not part of one controller.
 * The last test compares the author's preview line with the line the step draws.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "tests/woodshop/saw/step_play.h"
#include "woodshop/jigsaw/jig_saw_controller.h"
#include "woodshop/jigsaw/jig_saw_line_renderer.h"
#include "woodshop/jigsaw/size.h"
#include "woodshop/sound/sound_controller.h"

namespace {

TEST(JigSawFormulaTest, HoldingTimeStepsWithTheCurveLength) {
  // Each time is length times a factor times 0.95, and the factor falls as the curve grows: 8, 7,
  // 6, 4, then 3. For example 0.15 * 8 * 0.95 = 1.14. The lengths 0.2, 0.3, 0.5 and 0.6 sit on the
  // band edges and take the factor of the longer band, so 0.2 * 7 * 0.95 = 1.33.
  const std::pair<float, float> cases[] = {{0.15f, 1.14f}, {0.25f, 1.6625f}, {0.45f, 2.565f},
                                           {0.55f, 2.09f}, {0.8f, 2.28f},    {0.2f, 1.33f},
                                           {0.3f, 1.71f},  {0.5f, 1.9f},     {0.6f, 1.71f}};
  for (const auto& [length, seconds] : cases)
    EXPECT_NEAR(JigSawController::TimeToJigSaw(length), seconds, 1e-5f) << length;
  const glm::vec3 p0{0, 0, 0}, p1{1, 0, 0}, p2{1, 0, 1}, p3{0, 0, 1};
  // Parameters outside 0 to 1 are clamped to the curve's ends.
  EXPECT_EQ(JigSawController::CalculateCubicBezierCurve(-1.0f, p0, p1, p2, p3), p0);
  EXPECT_EQ(JigSawController::CalculateCubicBezierCurve(2.0f, p0, p1, p2, p3), p3);
  // At one half the four points weigh 1/8, 3/8, 3/8 and 1/8, so x is 3/8 + 3/8 = 0.75 and z is 3/8
  // + 1/8 = 0.5.
  EXPECT_EQ(JigSawController::CalculateCubicBezierCurve(0.5f, p0, p1, p2, p3), glm::vec3(0.75f, 0.0f, 0.5f));
}

TEST(JigSawPlayTest, TwoChainedCutsFillTheBarSmoothlyThenTheShapeIsPresented) {
  StepPlay p(GameType::JigSaw, SawType::None, "TableTopBoard");
  auto* jig = p.Controller<JigSawController>();
  ASSERT_TRUE(jig && jig->IsReady());
  EXPECT_EQ(jig->maxCurrentCuttingNumber, 2);
  p.h.RunFrames(1);
  // The line shows P(1/50) ... P(1) of the first cut, and the cut's time follows its length.
  ASSERT_EQ(jig->lineRenderer->PositionCount(), 50);
  EXPECT_EQ(jig->lineRenderer->GetPosition(49), jig->point3->GetPosition());
  EXPECT_NEAR(jig->totalDistance, 0.62f, 0.02f);
  // The length of about 0.62 falls in the longest band with factor 3, giving roughly 1.77 seconds.
  EXPECT_NEAR(jig->timeToJigSaw, jig->totalDistance * 3.0f * 0.95f, 1e-5f);

  // Before the machine has reached the curve a hold does nothing.
  p.Hold(0.5);
  EXPECT_EQ(jig->totalCurrentTime, 0.0f);
  // The limit keeps a machine that never arrives from blocking the test; the assertion after it
  // then reports the failure.
  p.h.RunUntil([&] { return !jig->isNeedTowait; }, 120);
  ASSERT_FALSE(jig->isNeedTowait);

  const float t1 = jig->timeToJigSaw;
  p.Press();
  EXPECT_TRUE(SoundController::isplaying(SoundController::SawWoodCutting));
  // One sixtieth of a second short of half the cut. The tolerance of 0.02 below is a little more
  // than one such frame.
  p.h.RunSeconds(t1 / 2.0f - 1.0f / 60.0f);
  p.Release();
  EXPECT_FALSE(SoundController::isplaying(SoundController::SawWoodCutting));
  EXPECT_NEAR(jig->totalCurrentTime, t1 / 2.0f, 0.02f) << "a release before the end keeps the time reached";
  p.h.RunSeconds(0.6);
  // Half of the first of two cuts is a quarter of the bar. The 0.6 seconds before it let the shown
  // value catch up.
  EXPECT_NEAR(p.Hud()->ShownProgress(), 0.25f, 0.02f);
  const glm::vec3 mid = jig->jigsawMachin->GetPosition();
  EXPECT_NEAR(mid.z, 0.2f, 0.02f) << "halfway round the first half circle";

  // Held past the end: not finished until the release.
  p.Hold(t1 / 2.0f + 0.5f);
  EXPECT_EQ(JigSawController::currentCuttingNumber, 2);
  EXPECT_TRUE(p.Run()->isTutorial0Done);
  p.h.RunSeconds(0.6);
  EXPECT_NEAR(p.Hud()->ShownProgress(), 0.5f, 0.02f);
  EXPECT_EQ(jig->lineRenderer->GetPosition(49), jig->point3->GetPosition()) << "the second cut is drawn";

  // A hold that lands exactly on the cut's time finishes at the release.
  jig->totalCurrentTime = jig->timeToJigSaw;
  p.Press();
  p.Release();
  EXPECT_TRUE(jig->isJigsawDone);
  EXPECT_FALSE(jig->jigsawMachin->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(jig->lineRenderer->IsEnabled());
  EXPECT_TRUE(jig->woodenModel->Find("Shape_Ori")->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(jig->woodenModel->Find("Shape")->GetGameObject()->ActiveSelf());
  EXPECT_EQ(jig->jigsawCamera->fieldOfView, 45.0f);
  // Completion must come between 0.9 and 1.1 seconds after the final release.
  p.h.RunSeconds(0.9);
  EXPECT_FALSE(p.StepDone()) << "completion waits for the camera";
  p.h.RunSeconds(0.2);
  EXPECT_TRUE(p.StepDone());
  EXPECT_NEAR(jig->jigsawCamera->GetTransform()->GetLocalPosition().y, 1.65f, 1e-4f);
  EXPECT_NEAR(p.Hud()->ShownProgress(), 1.0f, 0.02f);
}

TEST(JigSawPlayTest, TheFinishingFieldOfViewFollowsTheBoardSize) {
  // The angle does not simply grow with the size: Large gives 120 while VeryLarge gives 50.
  const std::pair<SizeType, float> cases[] = {{SizeType::Large, 120.0f},
                                              {SizeType::Medium_2, 65.0f},
                                              {SizeType::Small, 35.0f},
                                              {SizeType::VeryLarge, 50.0f}};
  for (const auto& [size, fov] : cases) {
    SCOPED_TRACE(static_cast<int>(size));
    // A plain copy for the lambda to capture, since structured bindings cannot be captured before
    // C++20.
    const SizeType s = size;
    // Builds the normal board and then overrides its size. The same name is registered again in
    // each round, so the step must pick up the latest version.
    eng::TemplateRegistry::Register(eng::Template("SizedTableTop", [s](eng::GameObject& root) {
      eng::TemplateRegistry::Find("TableTopBoard")->BuildInto(root);
      root.GetComponent<Size>()->_size = s;
    }));
    StepPlay p(GameType::JigSaw, SawType::None, "SizedTableTop");
    auto* jig = p.Controller<JigSawController>();
    ASSERT_TRUE(jig && jig->IsReady());
    p.h.RunUntil([&] { return !jig->isNeedTowait; }, 120);
    // Jumps to the last cut with its time already full, so a single press and release finishes the
    // step.
    JigSawController::currentCuttingNumber = jig->maxCurrentCuttingNumber;
    jig->totalCurrentTime = jig->timeToJigSaw;
    p.Press();
    p.Release();
    ASSERT_TRUE(jig->isJigsawDone);
    EXPECT_EQ(jig->jigsawCamera->fieldOfView, fov);
  }
}

TEST(JigSawPlayTest, TheAuthorsLineFollowsEachCutFromItsStartToItsEnd) {
  StepPlay p(GameType::JigSaw, SawType::None, "TableTopBoard");
  auto* jig = p.Controller<JigSawController>();
  ASSERT_TRUE(jig && jig->IsReady());
  p.h.RunFrames(1);
  auto* aid = jig->woodenModel->GetGameObject()->GetComponent<JIgSawLineRenderer>();
  ASSERT_NE(aid, nullptr);
  auto* line = eng::GameObject::Create("AuthorLine")->AddComponent<eng::LineRenderer>();

  // totalPoints segments from the start: after it, the points are the ones the step draws.
  ASSERT_TRUE(aid->Draw(*line));
  // Fifty segments need 51 points. The step's own line leaves out the start, which is why point i
  // here is compared with point i - 1 there.
  ASSERT_EQ(line->PositionCount(), 51);
  EXPECT_EQ(line->GetPosition(0), aid->point0->GetPosition());
  for (int i = 1; i <= 50; ++i)
    EXPECT_LT(glm::distance(line->GetPosition(i), jig->lineRenderer->GetPosition(i - 1)), 1e-5f) << i;

  // Cuts are numbered from 1, and the number selects the matching child below Point.
  aid->currentPath = 2;
  ASSERT_TRUE(aid->Draw(*line));
  EXPECT_EQ(line->GetPosition(0), jig->woodenModel->Find("Point/2/Point_S2")->GetPosition());
  EXPECT_EQ(line->GetPosition(50), jig->woodenModel->Find("Point/2/Point_E2")->GetPosition());

  eng::LogCapture log;
  aid->currentPath = 3;
  EXPECT_FALSE(aid->Draw(*line));
  EXPECT_TRUE(log.Contains("has no cut 3"));
  EXPECT_EQ(line->PositionCount(), 51) << "a missing cut leaves the line as it was";
}

}  // namespace
