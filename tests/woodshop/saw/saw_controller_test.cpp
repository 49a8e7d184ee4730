/*
 * Tests the sawing step, from the formulas that turn a cut into a length and a holding time up to
 * complete steps played with the pointer through StepPlay. A play test waits for isMovingToNext to
 * clear, holds for at least timeToSaw and lets go; it is the release after enough time that counts
 * the cut and moves on to the next piece. The cut and part counters are static members of
 * SawController, while the table, blades and pieces are read from the controller in the running
 * scene. The HUD's progress and next button show whether the host noticed the result.
 */
#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "tests/woodshop/saw/step_play.h"
#include "tests/woodshop/support/framing.h"
#include "woodshop/activity/rotate_me.h"
#include "woodshop/saw/saw_controller.h"
#include "woodshop/saw/wooden_part_saw.h"
#include "woodshop/sound/sound_controller.h"

namespace {

TEST(SawFormulaTest, CutLengthAndHoldingTime) {
  struct Case {
    // Offset from the start of the cut to its end; the same start point is used for all rows.
    glm::vec3 d;
    float length;
    float seconds;
  };
  const Case cases[] = {
      {{0.76f, 0.0f, 0.0f}, 0.76f, 2.115f},
      {{1.52f, 0.0f, 0.0f}, 1.52f, 3.15f},
      {{0.6f, 0.0f, 0.8f}, 1.0f, 2.44184f},
      {{0.004f, 0.5f, 0.0f}, 0.5f, 1.76092f},
      {{0.0f, 0.0f, -0.3f}, 0.3f, 1.48855f},
      {{0.004f, 0.005f, 0.001f}, 0.42f, 1.65197f},  // keeps the previous
  };
  for (const Case& c : cases) {
    const glm::vec3 start{0.1f, 0.2f, 0.3f};
    // The third argument is the length to fall back on. The last row moves less than 0.01 in
    // total, so 0.42 comes back and is then timed like any other length.
    const float length = SawController::CutLength(start, start + c.d, 0.42f);
    EXPECT_NEAR(length, c.length, 1e-5f);
    EXPECT_NEAR(SawController::TimeToSaw(length), c.seconds, 1e-4f);
  }
}

// Holds no state of its own: a test creates its own StepPlay, which brings a new engine and scene,
// so one test can play several boards in turn.
class SawPlayTest : public ::testing::Test {};

TEST_F(SawPlayTest, OneBladeBoardIsCutPieceByPieceWithPausesAndSteppedProgress) {
  StepPlay p(GameType::Saw, SawType::ONE_BLADE, "StoolBoard");
  auto* saw = p.Controller<SawController>();
  ASSERT_TRUE(saw && saw->IsReady());
  EXPECT_EQ(saw->maxCurrentCuttingNumber, 3);
  EXPECT_NEAR(saw->timeToSaw, 2.115f, 1e-4f);
  EXPECT_TRUE(saw->isMovingToNext);

  // A press while the table travels does nothing.
  p.Hold(0.3);
  EXPECT_EQ(saw->currentTime, 0.0f);
  // The result of the wait is dropped, so the assertion after it is what stops the test if the
  // table never arrives.
  p.h.RunUntil([&] { return !saw->isMovingToNext; }, 120);
  ASSERT_FALSE(saw->isMovingToNext);

  // Over the back-button strip presses are ignored.
  p.Press(p.h.ScreenPoint(0.5f, 0.9f));
  p.h.RunSeconds(0.3);
  p.Release();
  EXPECT_EQ(saw->currentTime, 0.0f);

  // Taken before the cut because currentPart moves on once the piece is freed. The piece is
  // hidden, not destroyed, so the pointer can still be checked afterwards.
  eng::GameObject* firstPiece = saw->currentPart.Get();
  ASSERT_NE(firstPiece, nullptr);
  const float startX = saw->sawTable->GetLocalPosition().x;
  p.Press();
  EXPECT_TRUE(SoundController::isplaying(SoundController::SawWoodCutting));
  p.h.RunSeconds(1.0);
  p.Release();
  EXPECT_FALSE(SoundController::isplaying(SoundController::SawWoodCutting));
  // The tolerance leaves room for the extra frames that Press and Release run around the one
  // second.
  EXPECT_NEAR(saw->currentTime, 1.0f, 0.03f) << "a release before the end keeps the time reached";
  EXPECT_EQ(SawController::currentCuttingNumber, 1);
  EXPECT_GT(saw->sawTable->GetLocalPosition().x, startX);

  // Held on past the end: the table stands still and nothing counts until the release.
  p.Press();
  EXPECT_TRUE(SoundController::isplaying(SoundController::SawWoodCutting));
  // The second hold adds to the first: 1.0 + 1.6 = 2.6 seconds, well past the 2.115 this cut
  // needs.
  p.h.RunSeconds(1.6);
  const glm::vec3 resting = saw->sawTable->GetLocalPosition();
  p.h.RunSeconds(0.3);
  EXPECT_EQ(saw->sawTable->GetLocalPosition(), resting);
  // The cut line grows towards negative x, so a longer cut means a smaller scale.
  EXPECT_LT(saw->cutLine->GetTransform()->GetLocalScale().x, -0.7f);
  EXPECT_EQ(SawController::currentCuttingNumber, 1);
  p.Release();
  EXPECT_EQ(SawController::currentCuttingNumber, 2);
  EXPECT_TRUE(p.Run()->isTutorial0Done);
  p.h.RunSeconds(1.1);
  EXPECT_FALSE(firstPiece->ActiveSelf()) << "the freed piece rose away and was hidden";
  EXPECT_NEAR(firstPiece->GetTransform()->GetPosition().y, 5.0f, 1e-4f);
  // One of three cuts is done, and the bar moves by whole cuts rather than with the time held.
  EXPECT_NEAR(p.Hud()->ShownProgress(), 1.0f / 3.0f, 0.02f);

  p.h.RunUntil([&] { return !saw->isMovingToNext; }, 120);
  // 2.2 seconds is just over the 2.115 needed, so a single hold finishes the cut.
  p.Hold(2.2);
  p.h.RunUntil([&] { return !saw->isMovingToNext; }, 120);
  // The part index starts at 0 and the cut number at 1, so after two freed pieces the index is 2.
  EXPECT_EQ(SawController::currentCuttingPart, 2);
  EXPECT_NEAR(p.Hud()->ShownProgress(), 2.0f / 3.0f, 0.02f);

  // The last cut is lifted over the back-button strip: the release still counts and stops the sound.
  p.Press();
  p.h.RunSeconds(2.2);
  p.h.MoveTo(p.h.ScreenPoint(0.5f, 0.9f));
  p.h.RunFrames(1);
  p.Release();
  EXPECT_FALSE(SoundController::isplaying(SoundController::SawWoodCutting));
  EXPECT_TRUE(saw->isActivityDone);
  EXPECT_EQ(saw->currentPart.Get(), nullptr);
  EXPECT_FALSE(p.StepDone()) << "completion waits for the finish";
  // Together with the next wait this brackets the finish: not yet shown after 0.9 seconds, shown
  // by 1.1.
  p.h.RunSeconds(0.9);
  EXPECT_FALSE(p.StepDone());
  p.h.RunSeconds(0.2);
  EXPECT_TRUE(p.StepDone());
  EXPECT_NEAR(p.Hud()->ShownProgress(), 1.0f, 0.02f);
}

TEST_F(SawPlayTest, MultiBladeBoardsAreCutOnceWithEveryBladeAndComplete) {
  for (SawType type : {SawType::FOUR_BLADE, SawType::TWO_BLADE}) {
    SCOPED_TRACE(SawTypeName(type).data());
    StepPlay p(GameType::Saw, type, "TableLegBoard");
    auto* saw = p.Controller<SawController>();
    ASSERT_TRUE(saw && saw->IsReady());
    // The enum's value doubles as the number of blades, which the child count below confirms.
    const int blades = static_cast<int>(type);
    // All blades cut in the same hold, so the whole board is a single cut and one release ends the
    // activity.
    EXPECT_EQ(saw->maxCurrentCuttingNumber, 1);
    ASSERT_EQ(saw->bladeParent->ChildCount(), blades);
    p.h.RunUntil([&] { return !saw->isMovingToNext; }, 120);
    p.Press();
    p.h.RunSeconds(1.0);
    for (int i = 0; i < blades; ++i) {
      EXPECT_EQ(saw->bladeParent->GetChild(i)->GetGameObject()->GetComponent<RotateMe>()->SpeedX, -300.0f);
      EXPECT_LT(saw->cutLineList[i]->GetTransform()->GetLocalScale().x, -0.3f);
    }
    // Brings the hold to 2.4 seconds in all, long enough for the release to complete the board.
    p.h.RunSeconds(1.4);
    p.Release();
    EXPECT_EQ(saw->bladeParent->GetChild(0)->GetGameObject()->GetComponent<RotateMe>()->SpeedX, 0.0f);
    EXPECT_TRUE(saw->isActivityDone);
    p.h.RunSeconds(1.1);
    EXPECT_TRUE(p.StepDone());
    EXPECT_NEAR(p.Hud()->ShownProgress(), 1.0f, 0.02f);
    const eng::Transform* pieces = saw->sawModel->Find("Shape");
    EXPECT_EQ(pieces->GetChild(1)->GetGameObject()->ActiveSelf(), type != SawType::FOUR_BLADE)
        << "the four-blade finish hides the second piece";
    EXPECT_FALSE(saw->sawTable->Find("Group/TableSaw")->GetGameObject()->ActiveSelf());
  }
}

TEST_F(SawPlayTest, APieceThatIsNotTheCutsStaysAndTheCutNumberStillAdvances) {
  StepPlay p(GameType::Saw, SawType::ONE_BLADE, "StoolBoard");
  auto* saw = p.Controller<SawController>();
  ASSERT_TRUE(saw && saw->IsReady());
  eng::GameObject* first = saw->currentPart.Get();
  // Ties the first piece to cut 2, so finishing cut 1 finds a piece that is not its own to free.
  first->GetComponent<WoodenPartSaw>()->numberToDisable = 2;
  eng::LogCapture cap;
  p.h.RunUntil([&] { return !saw->isMovingToNext; }, 120);
  p.Hold(2.2);
  EXPECT_TRUE(cap.Contains("Not Working...."));
  // The two counters part here: the cut number goes up to 2 while the part index stays at 0 and
  // the same piece stays current.
  EXPECT_EQ(SawController::currentCuttingNumber, 2);
  EXPECT_EQ(SawController::currentCuttingPart, 0);
  EXPECT_EQ(saw->currentPart.Get(), first);
  p.h.RunUntil([&] { return !saw->isMovingToNext; }, 120);
  p.Hold(2.2);
  EXPECT_EQ(SawController::currentCuttingPart, 1) << "cut 2 frees it";
  p.h.RunSeconds(1.1);
  EXPECT_FALSE(first->ActiveSelf());
}

TEST_F(SawPlayTest, ASecondChanceZoomsTheCameraAndStartsTheBoardAfresh) {
  StepPlay p(GameType::Saw, SawType::ONE_BLADE, "StoolBoard");
  auto* saw = p.Controller<SawController>();
  ASSERT_TRUE(saw && saw->IsReady());
  p.h.RunSeconds(1.5);
  // A Ref turns false when its object is destroyed, which is how the replacement of the board is
  // detected below.
  const eng::Ref<eng::Transform> board = saw->sawModel;
  // Fakes progress, so that the return to 0 at the end proves a reset.
  SawController::currentCuttingPart = 2;
  const float fov = saw->sawCamera->fieldOfView;

  saw->StartCoroutine(saw->ZoomOutCamera());
  p.h.RunSeconds(2.0);
  // The zoom narrows the field of view by 20 first; it jumps back to FOV when the board is
  // rebuilt, between 2.0 and 3.1 seconds.
  EXPECT_NEAR(saw->sawCamera->fieldOfView, fov - 20.0f, 0.3f);
  EXPECT_TRUE(board) << "the board stays while the camera moves";
  p.h.RunSeconds(1.1);
  EXPECT_EQ(saw->sawCamera->fieldOfView, SawController::FOV);
  ASSERT_NE(saw->sawModel.Get(), nullptr);
  // Gives the old board a frame to be destroyed; the new one is already in place.
  p.h.RunFrames(1);
  EXPECT_FALSE(board) << "rebuilt from its template";
  EXPECT_EQ(SawController::currentCuttingPart, 0);
  EXPECT_EQ(SawController::currentCuttingNumber, 1);
  EXPECT_EQ(saw->currentTime, 0.0f);
}

TEST_F(SawPlayTest, EveryBoardStaysInViewWhileTheTableTravelsAndCuts) {
  const std::pair<SawType, const char*> boards[] = {{SawType::ONE_BLADE, "StoolBoard"},
                                                    {SawType::ONE_BLADE, "ShelfBoard"},
                                                    {SawType::FOUR_BLADE, "TableLegBoard"}};
  for (const auto& [type, model] : boards) {
    SCOPED_TRACE(model);
    StepPlay p(GameType::Saw, type, model);
    auto* saw = p.Controller<SawController>();
    ASSERT_TRUE(saw && saw->IsReady());
    const eng::Camera& camera = *saw->sawCamera;
    // What stays on the table: the pieces not yet freed (a freed one rises out of the picture).
    auto check = [&] {
      const eng::Transform* shape = saw->sawModel->Find("Shape");
      // Starting at currentCuttingPart leaves out the pieces already freed, so their rise out of
      // the picture is no failure.
      for (int i = SawController::currentCuttingPart; i < shape->ChildCount(); ++i) {
        const eng::GameObject* piece = shape->GetChild(i)->GetGameObject();
        if (!piece->ActiveSelf()) continue;
        const std::string outside = woodshop_test::DrawnOutsideView(camera, *piece);
        if (!outside.empty())
          return "cut " + std::to_string(SawController::currentCuttingNumber) + ": " + outside;
      }
      return std::string();
    };
    std::string failure;
    // The frame limit keeps a stuck step from looping forever; the StepDone check after the loop
    // then fails.
    for (int frame = 0; frame < 2000 && failure.empty() && !p.StepDone(); ++frame) {
      // Hold through each cut, release once it is long enough.
      if (!saw->isMovingToNext && !saw->isActivityDone) {
        // Uses the harness directly because StepPlay's Press runs a frame itself, and that frame
        // would go by without a view check. A time of 0 means this cut has not been started.
        if (saw->currentTime == 0.0f) p.h.Press(p.Board());
        if (saw->currentTime >= saw->timeToSaw) p.h.Release();
      }
      p.h.RunFrames(1);
      failure = check();
    }
    EXPECT_EQ(failure, "");
    EXPECT_TRUE(p.StepDone());
  }
}

}  // namespace
