#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <iterator>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/prefs/prefs.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "scenes/woodshop/woodshop_scene.h"
#include "services/analytics/analytics_manager.h"
#include "tests/support/engine_harness.h"
#include "woodshop/activity/rotate_me.h"
#include "woodshop/host/game_abstract_handler.h"
#include "woodshop/host/wood_shop_host_hooks.h"
#include "woodshop/lathe/lathe_contacts.h"
#include "woodshop/lathe/lathe_controller.h"
#include "woodshop/lathe/lathe_editor.h"
#include "woodshop/lathe/lathe_templates.h"
#include "woodshop/screens/my_gameplay_screen.h"

namespace {

// The shipped spindle's target radii (LatheTemplates::Register).
const float kRadii[] = {0.20f, 0.19f, 0.15f, 0.13f, 0.12f, 0.11f, 0.11f, 0.12f, 0.14f, 0.17f, 0.19f, 0.20f};

// Keeps raw pointers into the loaded scene, which are valid only after SetUp has got through its
// waits. Some of these objects go away during play: the tool, for one, is gone once the piece is
// finished.
class LatheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::SetCurrent(nullptr);
    AnalyticsManager::ResetForTests();
    // The hooks are global, so they are cleared here and again in TearDown to keep one test's
    // settings out of the next.
    WoodShopHostHooks::Current() = {};
    Level level;
    level.uniqueID = "wood_level_leg";
    level.modelName = "Leg";
    Activities step;
    step.uniqueID = "wood_leg_lathe";
    step.gameType = GameType::Lathe;
    step.woodenModel = "StoolLeg";
    level.activityList = {step};
    // The catalogue must be in place before LoadGame, because the wood shop starts its level from
    // it.
    LevelDataObject::SetShared({{level}});
    auto& scenes = h.GetEngine().Scenes();
    scenes.RegisterScene(0, "House", [](eng::Scene&) { eng::GameObject::Create("HouseThing"); });
    WoodShopScene::Register(scenes);
    scenes.LoadSceneNow(0);
    GameAbstractHandlerEvents::LoadGame();
    // Loading takes some frames, so this waits for both the handler and its run. The limit turns a
    // failed start into a failed assertion instead of an endless wait.
    h.RunUntil([] { return GameAbstractHandler::instance && GameAbstractHandler::instance->basegame; }, 30);
    h.RunSeconds(0.3);
    host = GameAbstractHandler::instance.Get();
    ASSERT_NE(host, nullptr);
    run = host->basegame.get();
    // Null if the step created a different kind of controller, which stops the set-up at the next
    // assertion.
    lathe = dynamic_cast<LatheController*>(run->gameController.Get());
    ASSERT_NE(lathe, nullptr);
    hud = UISystem::GetScreen<MyGameplayScreen>();
    cam = lathe->latheCamera->GetComponent<eng::Camera>();
    tip = eng::GameObject::FindWithTag(kLathePointTag)->GetTransform();
  }
  void TearDown() override { WoodShopHostHooks::Current() = {}; }

  // The pointer that puts the tip at `world` (the drag keeps the tool's offset from the pointer).
  glm::vec2 PointerForTip(glm::vec3 world) {
    const glm::vec3 tool = lathe->latheMachine->GetTransform()->GetPosition();
    const glm::vec3 p = cam->WorldToScreenPoint(world + (tool - tip->GetPosition()));
    return {p.x, p.y};
  }
  // A point beside ring i, on the side of positive x: ring 0 lies at the base height and each
  // further ring one spacing higher.
  glm::vec3 RingPoint(int i, float radius) {
    return {radius, LatheTemplates::kBaseHeight + LatheTemplates::kRingSpacing * static_cast<float>(i), 0.0f};
  }
  bool TutorialShown() { return hud->simpleTextTutorial->ActiveInHierarchy(); }

  eng::test::EngineHarness h;
  GameAbstractHandler* host = nullptr;
  BaseGameManager* run = nullptr;
  LatheController* lathe = nullptr;
  MyGameplayScreen* hud = nullptr;
  eng::Camera* cam = nullptr;
  eng::Transform* tip = nullptr;
};

TEST_F(LatheTest, TurningNineSectionsOfTwelveRingsFinishesThePiece) {
  // Twelve rings minus two. The run is nevertheless over after the ninth counted section, as the
  // loop below shows.
  EXPECT_EQ(lathe->totalSectionToComplete, 10.0f);
  EXPECT_NE(eng::GameObject::Find("LatheRoot0"), nullptr);
  EXPECT_TRUE(TutorialShown());
  eng::Transform* rings = lathe->cylindeModel->GetTransform()->Find(LatheController::kRingsName);
  // The piece's cylinder size reaches every ring but the last.
  EXPECT_FLOAT_EQ(rings->GetChild(0)->GetLocalScale().z, 0.9f);
  EXPECT_FLOAT_EQ(rings->GetChild(11)->GetLocalScale().z, 1.0f);
  auto* spin = lathe->woodenModel->GetComponent<RotateMe>();
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->SpeedY, 200.0f);

  // Grab the tool, then a touch that cuts nothing leaves the tutorial up.
  h.Press(PointerForTip(tip->GetPosition()));
  h.RunFrames(2);
  // At 0.30 the tip is outside the widest target radius of 0.20, so moving along the rings at this
  // distance cuts nothing.
  h.DragTo(PointerForTip(RingPoint(0, 0.30f)), 10);
  EXPECT_TRUE(TutorialShown());

  float shown = 0.0f;
  // Each round moves beside the ring, cuts it, checks the count and backs out, so the tool never
  // travels sideways through uncut rings.
  for (int i = 0; i < 9; ++i) {
    ASSERT_FALSE(run->isGameOver) << "finished early at ring " << i;
    h.DragTo(PointerForTip(RingPoint(i, 0.30f)), 6);
    // In slowly to 0.85 of the target radius: inside the section marker, clear of the over-cut one.
    h.DragTo(PointerForTip(RingPoint(i, 0.85f * kRadii[i])), 40);
    if (i == 0) {
      EXPECT_FALSE(TutorialShown()) << "the first cut takes the tutorial away";
      EXPECT_LT(rings->GetChild(0)->GetLocalScale().z, 0.9f) << "the ring shrinks under the tip";
    }
    h.RunFrames(5);
    // The count goes up by exactly one per ring, even though the tip rests in the marker for
    // several frames.
    EXPECT_EQ(lathe->completedSection, static_cast<float>(i + 1));
    // Skipped after the ninth ring, when the run is already over and there is no further cut to
    // back out for.
    if (i < 8) {
      h.DragTo(PointerForTip(RingPoint(i, 0.30f)), 6);
      h.RunSeconds(0.6);
      EXPECT_GT(hud->ShownProgress(), shown);
      shown = hud->ShownProgress();
    }
  }
  EXPECT_TRUE(run->isGameOver);
  EXPECT_FALSE(lathe->isAnimRunning) << "the path never cut too deep";
  h.Release();
  h.RunSeconds(1.0);
  // With twelve rings that is 9 / 10 = 0.9.
  EXPECT_FLOAT_EQ(hud->tempProgress, 0.9f) << "the bar ends at (rings - 3) / (rings - 2)";
  // The reference tests false once its object has been destroyed, so the tool must not be used
  // after the finish.
  EXPECT_FALSE(lathe->latheMachine) << "the tool is gone";
  EXPECT_EQ(rings->GetLocalScale(), glm::vec3(0.0f));
  // The finished piece keeps turning, but at 50 instead of the working speed of 200.
  EXPECT_EQ(spin->SpeedY, 50.0f);
  EXPECT_NEAR(
      glm::distance(lathe->latheCamera->GetTransform()->GetLocalPosition(), glm::vec3(0.0f, 0.43f, -2.3f)),
      0.0f, 1e-4f);
  EXPECT_FALSE(lathe->g->ActiveSelf());
}

TEST_F(LatheTest, CuttingTooDeepPushesTheToolBackOnceAndCountsNothing) {
  h.Press(PointerForTip(tip->GetPosition()));
  h.RunFrames(2);
  h.DragTo(PointerForTip(RingPoint(5, 0.30f)), 6);
  // Straight to the axis: through the section marker into the over-cut one.
  h.DragTo(PointerForTip(RingPoint(5, 0.0f)), 12);
  EXPECT_TRUE(lathe->isAnimRunning);
  // Read after the plunge, because the tip passed through the section marker on its way in and
  // that may have counted already. The test only asks that the push-back changes nothing further.
  const float counted = lathe->completedSection;
  // Still pressing inside the over-cut marker: a second contact within the push-back is ignored.
  h.Release();
  h.RunFrames(1);
  h.RunSeconds(0.6);
  // After 0.6 seconds the tool is already back at this resting place, while the running flag and
  // the scales are checked only after another 0.8 seconds.
  EXPECT_NEAR(
      glm::distance(lathe->latheMachine->GetTransform()->GetLocalPosition(), glm::vec3(0.53f, 0.5f, 0.0f)),
      0.0f, 1e-4f);
  h.RunSeconds(0.8);
  EXPECT_FALSE(lathe->isAnimRunning);
  // Both the piece and its cylinder must be back at full size, or the push-back would leave the
  // model distorted for the next cut.
  EXPECT_EQ(lathe->woodenModel->GetTransform()->GetLocalScale(), glm::vec3(1.0f));
  EXPECT_EQ(lathe->cylindeModel->GetTransform()->GetLocalScale(), glm::vec3(1.0f));
  EXPECT_EQ(lathe->completedSection, counted);
  EXPECT_FALSE(run->isGameOver);
}

}  // namespace

namespace {

// The shipped step model's markers are what the editor measures: its ray casts against the
// standard stock give every marker the size the model carries.
TEST(LatheEditorTest, RayCastsAgainstTheStockGiveTheShippedMarkerSizes) {
  eng::test::EngineHarness h;
  const std::vector<float> radii(std::begin(kRadii), std::end(kRadii));
  eng::GameObject* model = eng::Instantiate(LatheTemplates::Model("Spindle", radii));
  ASSERT_NE(model, nullptr);
  auto* editor = model->GetComponent<LatheEditor>();
  ASSERT_NE(editor, nullptr);
  // The two marker groups are taken by child order, sections first and over-cut markers second.
  // The name checks below catch a template that changes that order.
  eng::Transform* sections = model->GetTransform()->GetChild(0);
  eng::Transform* overs = model->GetTransform()->GetChild(1);
  EXPECT_EQ(sections->GetName(), "SectionCompleteCollider");
  EXPECT_EQ(overs->GetName(), "GameOverCollider");
  ASSERT_EQ(sections->ChildCount(), 12);
  ASSERT_EQ(overs->ChildCount(), 12);
  std::vector<glm::vec3> shipped;
  for (int i = 0; i < 12; ++i) {
    eng::Transform* m = sections->GetChild(i);
    EXPECT_EQ(m->GetName(), std::to_string(i));
    EXPECT_NEAR(m->GetLocalPosition().y, 0.032f * static_cast<float>(i), 1e-6f);
    ASSERT_NE(m->GetGameObject()->GetComponent<SectionComplete>(), nullptr);
    ASSERT_NE(overs->GetChild(i)->GetGameObject()->GetComponent<GameOverCollider>(), nullptr);
    // Keeps the sizes the model came with, as the reference for the measured ones after the wipe.
    shipped.push_back(m->GetLocalScale());
    // An over-cut marker is half as wide as its section marker, which leaves room to finish a ring
    // without cutting too deep.
    EXPECT_NEAR(overs->GetChild(i)->GetLocalScale().x, 0.5f * m->GetLocalScale().x, 1e-6f);
  }

  // Without a stock to measure against nothing changes.
  {
    eng::LogCapture log;
    // The editor has no cylinder set yet, so it logs the problem and returns with the sizes
    // untouched.
    editor->FindHitPoint();
    EXPECT_TRUE(log.Contains("MS is NULL"));
    EXPECT_EQ(sections->GetChild(3)->GetLocalScale(), shipped[3]);
  }

  // The author's set-up: the piece as a mesh collider, the stock around it; the sizes are wiped first.
  model->AddComponent<eng::MeshCollider>();
  eng::GameObject* stock = eng::Instantiate(LatheTemplates::EditorStock());
  // The stock must be centred on the piece, since the measured sizes depend on how the two
  // surfaces lie to each other.
  stock->GetTransform()->SetPosition(model->GetTransform()->GetPosition());
  editor->cylinder = stock;
  // With the sizes at zero, matching values afterwards can only come from the measurement and not
  // from what the template shipped.
  for (int i = 0; i < 12; ++i) {
    LatheEditor::SetSectionScale(*sections->GetChild(i), 0.0f);
    LatheEditor::SetGameOverScale(*overs->GetChild(i), 0.0f);
  }
  eng::LogCapture log;
  editor->FindHitPoint();
  EXPECT_TRUE(log.Contains("Hit the cylinder"));
  EXPECT_TRUE(log.Contains("Hit the Original"));
  for (int i = 0; i < 12; ++i) {
    const float s = sections->GetChild(i)->GetGameObject()->GetComponent<SectionComplete>()->scale;
    // Ring 0 gives 0.20 / 0.25 = 0.8 and ring 5 gives 0.11 / 0.25 = 0.44.
    EXPECT_NEAR(s, kRadii[i] / 0.25f, 0.01f) << "ring " << i;
    EXPECT_NEAR(sections->GetChild(i)->GetLocalScale().x, shipped[i].x, 0.005f) << "ring " << i;
    EXPECT_NEAR(overs->GetChild(i)->GetLocalScale().z, 0.5f * shipped[i].z, 0.003f) << "ring " << i;
    // Both markers of a ring store the same scale value; only the over-cut marker's transform is
    // halved.
    EXPECT_EQ(overs->GetChild(i)->GetGameObject()->GetComponent<GameOverCollider>()->scale, s);
  }
  EXPECT_FALSE(stock->ActiveSelf()) << "the stock is put away";
  // The search includes inactive objects, so a marker left switched off as a whole is still
  // checked.
  for (eng::BoxCollider* box : model->GetComponentsInChildren<eng::BoxCollider>(true))
    EXPECT_TRUE(box->IsEnabled()) << "the markers are switched back on";
}

}  // namespace
