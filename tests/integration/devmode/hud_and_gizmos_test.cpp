// Two things of the running house seen through the real input and the real scene: a drag that starts
// on a HUD button steers the house camera (and presses nothing), and with the developer lines on the
// house hands the renderer bounding boxes and camera view volumes to draw.
#include <gtest/gtest.h>

#include "core/game/game_manager.h"
#include "house/cameras/home_view_camera_rotation.h"
#include "platform/render/gizmos.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "tests/integration/devmode/game_run.h"
#include "tests/support/ui/ui_driver.h"
#include "ui/store/store_screen.h"
#include "ui/tutorial/tutorial_manager.h"

namespace {

void TutorialDone(eng::Engine&) { TutorialManager::SetIsTutorialFinished(true); }

TEST(HudDrag, ADragStartedOnABarButtonPansTheHouseCamera) {
  struct Case {
    const char* button;
  };
  for (const Case& c : {Case{"HudCanvas/GameplayScreen/BottomBar/Store"},
                        Case{"HudCanvas/GameplayScreen/Sidebar/Settings"}}) {
    SCOPED_TRACE(c.button);
    devmode_test::GameRun run({"--headless"}, "", TutorialDone);
    ASSERT_TRUE(run.Started());
    eng::test::EngineHarness& h = *run.harness;
    eng::GameObject* button = eng::test::FindUi(c.button);
    ASSERT_TRUE(button && button->ActiveInHierarchy());
    HomeViewCameraRotation* camera = GameManager::Instance()->homeViewCameraRotation.Get();
    ASSERT_NE(camera, nullptr);
    eng::Transform* rig = camera->parentTransform.Get();
    ASSERT_NE(rig, nullptr);
    const glm::vec3 before = rig->GetLocalPosition();

    const glm::vec2 from = eng::test::ScreenCentre(button);
    eng::test::DragBetween(h, from, from + glm::vec2(300.0f, 500.0f), 20);
    h.RunSeconds(1.0);
    EXPECT_GT(glm::length(rig->GetLocalPosition() - before), 0.5f);
    EXPECT_FALSE(eng::test::FindUi("ScreensCanvas/StoreScreen(Clone)")->ActiveInHierarchy());
    EXPECT_FALSE(eng::test::FindUi("ScreensCanvas/SettingScreen(Clone)")->ActiveInHierarchy());
  }
}

TEST(DeveloperLines, WithThemOnTheHouseGivesBoxesAndCameraVolumes) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on ? "on" : "off");
    devmode_test::GameRun run({"--headless"}, "",
                              [on](eng::Engine& engine) { engine.Service<eng::Gizmos>().SetEnabled(on); });
    ASSERT_TRUE(run.Started());
    const std::size_t lines = eng::Gizmos::Current()->Collect().size();
    if (!on) {
      EXPECT_EQ(lines, 0u);
      continue;
    }
    // Twelve edges a box, and a view volume for the house camera at least.
    EXPECT_GT(lines, 12u * 20u);
    bool volume = false;
    for (const eng::GizmoLine& l : eng::Gizmos::Current()->Lines())
      volume |= l.color == glm::vec4(1.0f, 0.85f, 0.2f, 1.0f);
    EXPECT_TRUE(volume);
  }
}

}  // namespace
