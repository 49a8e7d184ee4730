/*
 * Tests varnishing from the bottom up: the rules for one vertex and for progress, the saved colour
 * records, and then whole steps sprayed with the pointer. Paint is kept in the vertex colours of
 * the piece's meshes, so the play tests judge the result by reading those colours back. Varnish
 * mode whitens black wood, while colour mode lays the level's own paint. Launch opens a level in
 * the chosen mode, and SprayUntilDone sweeps the gun over the piece until the run reports that the
 * game is over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/assets/data_files.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "scenes/woodshop/woodshop_scene.h"
#include "services/analytics/analytics_manager.h"
#include "tests/support/engine_harness.h"
#include "woodshop/activity/rotate_by_drag.h"
#include "woodshop/host/game_abstract_handler.h"
#include "woodshop/host/wood_shop_host_hooks.h"
#include "woodshop/screens/my_gameplay_screen.h"
#include "woodshop/sound/sound_controller.h"
#include "woodshop/varnish/add_color1.h"
#include "woodshop/varnish/mesh_color_data.h"
#include "woodshop/varnish/varnisher.h"

namespace {

// Black is bare wood in varnish mode and white is varnished wood; red is the paint that Launch
// puts in the level for colour mode.
constexpr glm::vec4 kBlack{0, 0, 0, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kRed{0.85f, 0.3f, 0.25f, 1.0f};

// ---------------------------------------------------------------- the rules

TEST(VarnishRulesTest, AVertexIsPaintedWithinTheRadiusAndCountsByMode) {
  struct Case {
    bool varnish;
    // Starting red channel, which decides in varnish mode whether the vertex already counts as
    // light.
    float red;
    float distance;
    glm::vec4 after;
    bool done;
  };
  const glm::vec4 dark{0, 0, 0, 0.5f};
  const Case cases[] = {
      {true, 0.0f, 0.10f, {1, 1, 1, 0.5f}, false},  // whitened, keeps its alpha, counts next pass
      {true, 0.8f, 0.10f, {1, 1, 1, 0.5f}, true},   // already light: counts at once
      {true, 0.0f, 0.17f, {1, 1, 1, 0.5f}, false},  // the radius is inclusive
      {true, 0.0f, 0.18f, dark, false},             // out of reach: untouched
      {false, 0.0f, 0.10f, kRed, true},             // colour mode: coloured and counted together
      {false, 0.0f, 0.18f, dark, false},
  };
  for (const Case& c : cases) {
    // An alpha of 0.5 shows what happens to it: varnish keeps it, while colour mode replaces it
    // with the paint's 1.0.
    glm::vec4 colour{c.red, 0, 0, 0.5f};
    const bool done = Varnisher::PaintVertex(c.varnish, colour, {c.distance, 0, 0}, {0, 0, 0}, kRed);
    EXPECT_EQ(done, c.done) << c.varnish << " " << c.red << " " << c.distance;
    // The row that starts at 0.8 is there for its count, so its colour is not compared.
    if (c.red == 0.0f) {
      EXPECT_EQ(colour, c.after) << c.varnish << " " << c.distance;
    }
  }
}

TEST(VarnishRulesTest, ProgressReachesFullWithAtMostFivePercentLeft) {
  // Progress is the painted share divided by 0.95 and kept within 0 and 1. With 500 of 1000 left
  // it is 500 / 950 = 0.5263; with 50 left it is already full, and 1200 left gives 0 rather than a
  // negative value.
  const std::pair<float, float> cases[] = {{1000, 0.0f}, {500, 0.5263f}, {98, 0.9495f}, {97, 0.9505f},
                                           {50, 1.0f},   {0, 1.0f},      {1200, 0.0f}};
  for (auto [remaining, progress] : cases)
    EXPECT_NEAR(Varnisher::Progress(1000.0f, remaining), progress, 1e-4f) << remaining;
  // The step completes between these two: 98 left gives 902 / 950 = 0.9495, and 97 left gives 903
  // / 950 = 0.9505.
  EXPECT_LE(Varnisher::Progress(1000.0f, 98), Varnisher::kCompleteAbove);
  EXPECT_GT(Varnisher::Progress(1000.0f, 97), Varnisher::kCompleteAbove);
}

// ---------------------------------------------------------------- the vertex-colour records

TEST(VarnishColorRecordTest, SavedRecordsReadBackAndUnreadableOnesGiveAnEmptyRecord) {
  eng::test::EngineHarness h;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "dw_varnish_colour_test";
  // Cleared before use as well as after, so files from an interrupted run cannot affect the
  // result.
  std::filesystem::remove_all(dir);
  // Sends the records to the temporary folder; the path is reset at the end so later tests do not
  // write there.
  eng::Application::SetDataPath(dir);
  MeshColorData data;
  data.meshColorData = {{{{0, 0, 0, 1}, {1, 1, 1, 0.5f}}}, {{{0.25f, 0.5f, 0.75f, 1}}}};
  ASSERT_TRUE(ColorInfo::Save(data, 3));
  // The exact text is compared because it is the stored format: field names, their order and whole
  // numbers without a decimal point all matter to existing records.
  EXPECT_EQ(*eng::DataFiles::ReadText(dir / "Color" / "3.json"),
            R"({"meshColorData":[{"_colorData":[{"r":0,"g":0,"b":0,"a":1},{"r":1,"g":1,"b":1,"a":0.5}]},)"
            R"({"_colorData":[{"r":0.25,"g":0.5,"b":0.75,"a":1}]}]})");
  {
    eng::LogCapture cap;
    const MeshColorData back = ColorInfo::GetColorData(3);
    ASSERT_EQ(back.meshColorData.size(), 2u);
    EXPECT_EQ(back.meshColorData[0]._colorData[1], (WoodColor{1, 1, 1, 0.5f}));
    EXPECT_TRUE(cap.Contains("Color Data Count : 2"));
  }
  // A record broken off in the middle of a key, as a partly written file would be.
  ASSERT_TRUE(eng::DataFiles::WriteTextAtomic(dir / "Color" / "4.json", "{\"meshColorData\":[{\"_color"));
  {
    eng::LogCapture cap;
    EXPECT_TRUE(ColorInfo::GetColorData(4).meshColorData.empty());
    EXPECT_TRUE(cap.Contains("cannot be read"));
    // Number 99 was never saved, so a missing file gives the same empty record as a damaged one.
    EXPECT_TRUE(ColorInfo::GetColorData(99).meshColorData.empty());
    EXPECT_TRUE(cap.Contains("Color Data Count : 0"));
  }
  eng::Application::Reset();
  std::filesystem::remove_all(dir);
}

// ---------------------------------------------------------------- played through the host

Activities Step(std::string id, GameType type, std::string model) {
  Activities a;
  a.uniqueID = std::move(id);
  a.gameType = type;
  a.woodenModel = std::move(model);
  return a;
}

// A flat board facing the gun, with an "Extra" child, and a model with nothing to paint.
void RegisterFixtures() {
  // The registry can still hold the fixtures from an earlier test. Both are registered together,
  // so finding one is enough to skip the two.
  if (eng::TemplateRegistry::Find("VarnishTestBoard")) return;
  eng::TemplateRegistry::Register(eng::Template("VarnishTestBoard", [](eng::GameObject& root) {
    eng::GameObject* part = eng::GameObject::Create("Board", root.GetTransform());
    part->GetTransform()->SetLocalPosition({0.0f, 0.4f, 0.0f});
    part->AddComponent<eng::MeshFilter>()->SetSharedMesh(
        eng::MakeBox({0.3f, 0.3f, 0.02f}, {3, 3, 1}, kBlack));
    part->AddComponent<eng::MeshRenderer>();
    // Has no mesh, so it adds nothing to paint; it is there to be flown in when the board is
    // finished.
    eng::GameObject::Create(Varnisher::kExtraName, root.GetTransform());
  }));
  eng::TemplateRegistry::Register(eng::Template("VarnishTestEmpty", [](eng::GameObject& root) {
    eng::GameObject::Create("Nothing", root.GetTransform());
  }));
}

// The raw pointers are set by Launch and belong to the running game, so they must not be used once
// the wood shop has been left.
class VarnishPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::SetCurrent(nullptr);
    AnalyticsManager::ResetForTests();
    WoodShopHostHooks::Current() = {};
    RegisterFixtures();
    auto& scenes = h.GetEngine().Scenes();
    scenes.RegisterScene(0, "House", [](eng::Scene&) { eng::GameObject::Create("HouseThing"); });
    WoodShopScene::Register(scenes);
    scenes.LoadSceneNow(0);
  }
  void TearDown() override { WoodShopHostHooks::Current() = {}; }

  void Launch(const std::string& model, bool varnish, int steps = 1) {
    Level l;
    l.uniqueID = "wood_level_test";
    // True selects varnish mode; false selects colour mode, which paints with the varnishColor set
    // below.
    l.isDefaltTexture = varnish;
    l.varnishColor = {kRed.r, kRed.g, kRed.b, kRed.a};
    // More than one step means the first, which is the one played, is not the level's last, and so
    // gets no final colouring.
    for (int i = 0; i < steps; ++i)
      l.activityList.push_back(Step("test_varnish" + std::to_string(i), GameType::Varnish, model));
    LevelDataObject::SetShared({{l}});
    GameAbstractHandlerEvents::LoadGame();
    h.RunUntil([] { return GameAbstractHandler::instance && GameAbstractHandler::instance->basegame; }, 30);
    ASSERT_TRUE(GameAbstractHandler::instance);
    h.RunSeconds(0.3);  // the fade has cleared: until then a press is the fade's
    run = GameAbstractHandler::instance->basegame.get();
    controller = dynamic_cast<Varnisher*>(run->gameController.Get());
    ASSERT_NE(controller, nullptr);
  }

  // Gathers the current colours of all paintable parts, part after part, which also makes its size
  // the number of vertices to paint.
  std::vector<glm::vec4> PartColours() {
    std::vector<glm::vec4> out;
    for (const auto& part : controller->meshList)
      for (const glm::vec4& c : part->GetComponent<eng::MeshFilter>()->GetSharedMesh()->GetColors())
        out.push_back(c);
    return out;
  }

  static bool AllAre(const std::vector<glm::vec4>& colours, const glm::vec4& c) {
    for (const glm::vec4& v : colours)
      if (glm::distance(v, c) > 1e-4f) return false;
    // An empty list counts as a failure, so a piece whose parts were not found cannot pass as
    // fully painted.
    return !colours.empty();
  }

  // Holds the pointer and sweeps it over the piece, row by row, until the step completes.
  bool SprayUntilDone(int maxSweeps) {
    // The gun keeps its offset from the finger: a few strokes down park it at its lowest first.
    for (int i = 0; i < 3; ++i) {
      // Starts below the top fifth and right of the left fifth, where a press is accepted, and
      // each stroke drags the gun further down.
      h.Press(h.ScreenPoint(0.55f, 0.75f));
      h.RunFrames(1);
      h.DragTo(h.ScreenPoint(0.55f, 0.25f), 10);
      h.Release();
      h.RunFrames(1);
    }
    // With the gun parked low, this one hold lasts for all the sweeps, so gun and finger keep the
    // same offset throughout.
    h.Press(h.ScreenPoint(0.55f, 0.22f));
    h.RunFrames(1);
    for (int s = 0; s < maxSweeps && !run->isGameOver; ++s) {
      // Sweeps 0 to 14 give rows 0 to 14 and sweeps 15 to 29 give 14 back to 0, so the path never
      // jumps across the piece.
      const int row = s % 30 < 15 ? s % 15 : 14 - s % 15;  // down the rows, then back up
      // The rows run from 0.22 to 0.78 in steps of 0.04, staying below the top fifth.
      const float y = 0.22f + 0.56f * static_cast<float>(row) / 14.0f;
      h.DragTo(h.ScreenPoint(0.3f, y), 2);
      // Ten short hops take the finger from 0.3 to 0.95 across the screen. Checking after each one
      // stops the sweep soon after completion, before later frames change what the test wants to
      // see.
      for (int k = 1; k <= 10 && !run->isGameOver; ++k) h.DragTo(h.ScreenPoint(0.3f + 0.065f * k, y), 5);
    }
    // The pointer is still down on return, so a caller that goes on to press again has to release
    // it first.
    return run->isGameOver;
  }

  eng::test::EngineHarness h;
  BaseGameManager* run = nullptr;
  Varnisher* controller = nullptr;
};

TEST_F(VarnishPlayTest, TheStoolIsVarnishedToTheEndThroughThePointer) {
  Launch("StoolPiece", true);
  MyGameplayScreen* hud = UISystem::GetScreen<MyGameplayScreen>();
  ASSERT_NE(hud, nullptr);
  EXPECT_NE(eng::GameObject::Find("Varnisher0"), nullptr);
  EXPECT_TRUE(hud->simpleTextTutorial->ActiveSelf());
  ASSERT_EQ(controller->meshListCount, 4) << "the four boards; their grouping objects carry no mesh";
  EXPECT_EQ(controller->meshList[0]->GetTransform()->GetParent()->GetName(), "Seat");
  EXPECT_TRUE(AllAre(PartColours(), kBlack));
  // The total is a float in the controller, hence the cast; it must count every vertex of the four
  // boards once.
  EXPECT_EQ(controller->totalVertex, static_cast<float>(PartColours().size()));

  // Presses in the top and the left fifth start nothing.
  for (glm::vec2 at : {h.ScreenPoint(0.5f, 0.9f), h.ScreenPoint(0.1f, 0.5f)}) {
    h.Press(at);
    h.RunFrames(3);
    EXPECT_FALSE(controller->spray->ActiveSelf());
    EXPECT_FALSE(controller->isSprayRunning);
    h.Release();
    h.RunFrames(1);
  }
  EXPECT_FALSE(run->isTutorial0Done);

  h.Press(h.ScreenPoint(0.55f, 0.5f));
  h.RunFrames(2);
  EXPECT_TRUE(controller->spray->ActiveSelf());
  EXPECT_TRUE(controller->isSprayRunning);
  EXPECT_TRUE(SoundController::isplaying(SoundController::SPRAY_LOOP));
  // The tutorial ends with the first press that really sprays; the two refused presses above left
  // it open.
  EXPECT_TRUE(run->isTutorial0Done);
  EXPECT_FALSE(hud->simpleTextTutorial->ActiveSelf());
  // Released in the top fifth: the spray stops all the same.
  h.MoveTo(h.ScreenPoint(0.55f, 0.95f));
  h.RunFrames(1);
  h.Release();
  h.RunFrames(1);
  EXPECT_FALSE(controller->spray->ActiveSelf());
  EXPECT_FALSE(controller->isSprayRunning);
  EXPECT_FALSE(SoundController::isplaying(SoundController::SPRAY_LOOP));

  ASSERT_TRUE(SprayUntilDone(400)) << "remaining " << controller->RemainingVertices() << " of "
                                   << controller->totalVertex;
  EXPECT_GT(controller->progressBar, Varnisher::kCompleteAbove);
  EXPECT_TRUE(controller->isVarnishDone);
  EXPECT_FALSE(controller->spray->ActiveSelf()) << "the finger is still down";
  EXPECT_FALSE(SoundController::isplaying(SoundController::SPRAY_LOOP));
  EXPECT_NE(controller->woodenModel->GetGameObject()->GetComponent<RotateByDrag>(), nullptr);
  // Completion needs only a little over 90 percent of the vertices, so an all-white piece shows
  // that the rest were filled in at the end.
  EXPECT_TRUE(AllAre(PartColours(), kWhite)) << "the level's last step shows its final look";
  h.Release();
  h.RunFrames(1);

  // The piece's template is untouched: a new stool is plain wood.
  eng::GameObject* fresh = eng::Instantiate("StoolPiece");
  ASSERT_NE(fresh, nullptr);
  // The true argument includes inactive children, so hidden parts of the new stool are checked
  // too.
  for (auto* f : fresh->GetComponentsInChildren<eng::MeshFilter>(true))
    for (const glm::vec4& c : f->GetSharedMesh()->GetColors()) ASSERT_EQ(c, kBlack);
}

TEST_F(VarnishPlayTest, ThePaintedSideTableStartsInWoodAndEndsInItsColour) {
  Launch("SideTablePiece", false);
  // Colour mode recolours the piece at the start, so it does not begin with the black that varnish
  // mode uses.
  EXPECT_TRUE(AllAre(PartColours(), addColor1::kWoodColor));
  EXPECT_EQ(controller->targetColor, kRed);
  // The spray shows the paint it lays: both particle systems and the gun's sphere.
  ASSERT_TRUE(controller->sprayParticle && controller->sprayParticleWhenCollide);
  EXPECT_EQ(controller->sprayParticle->startColor, kRed);
  EXPECT_EQ(controller->sprayParticleWhenCollide->startColor, kRed);
  EXPECT_EQ(controller->Spraysphere->GetMaterial()->GetColor(), kRed);
  EXPECT_EQ(controller->meshList[0]->GetComponent<eng::MeshRenderer>()->GetSharedMaterial(),
            controller->Mat_For_MultiColor);
  ASSERT_TRUE(SprayUntilDone(400)) << "remaining " << controller->RemainingVertices();
  EXPECT_FALSE(controller->isVarnishDone) << "colour mode only completes";
  EXPECT_EQ(controller->woodenModel->GetGameObject()->GetComponent<RotateByDrag>(), nullptr);
  std::size_t whole = 0;
  // Adds up the vertex lists of all parts; in this mode they must still hold the full total after
  // the step has completed.
  for (const auto& d : controller->meshDatas) whole += d.vertexIndexToProcess.size();
  EXPECT_EQ(static_cast<float>(whole), controller->totalVertex) << "the varnish list never shrinks";
  EXPECT_TRUE(AllAre(PartColours(), kRed));
  EXPECT_FALSE(SoundController::isplaying(SoundController::SPRAY_LOOP));
}

TEST_F(VarnishPlayTest, AFinishedBoardTakesItsExtraPartInFromAfar) {
  // Two steps are asked for so that the finished board is not the last of the level.
  Launch("VarnishTestBoard", true, 2);
  ASSERT_TRUE(SprayUntilDone(200)) << "remaining " << controller->RemainingVertices();
  eng::Transform* extra = controller->woodenModel->Find(Varnisher::kExtraName);
  ASSERT_NE(extra, nullptr);
  // Seen at most five frames after the completion.
  EXPECT_NEAR(glm::distance(extra->GetLocalPosition(), glm::vec3(-10.0f, 10.0f, -10.0f)), 0.0f, 1.5f);
  EXPECT_FALSE(AllAre(PartColours(), kWhite)) << "not the level's last step: no final colouring yet";
  h.RunSeconds(0.45);
  // About halfway through a flight of roughly one second, the part is about halfway from -10 to 0.
  EXPECT_NEAR(extra->GetLocalPosition().x, -5.0f, 1.0f);
  h.RunSeconds(0.6);
  // An exact comparison: the part has to land on its place, not merely close to it.
  EXPECT_EQ(extra->GetLocalPosition(), glm::vec3(0.0f));
}

TEST_F(VarnishPlayTest, LeavingWhileSprayingSilencesTheLoop) {
  Launch("StoolPiece", true);
  h.Press(h.ScreenPoint(0.55f, 0.5f));
  h.RunFrames(3);
  ASSERT_TRUE(SoundController::isplaying(SoundController::SPRAY_LOOP));
  // Leaves without releasing the pointer, so the loop has to be stopped by the closing of the step
  // and not by the usual end of a press.
  GameAbstractHandler::instance->OnBackToMainGame();
  h.RunFrames(2);
  EXPECT_FALSE(SoundController::isplaying(SoundController::SPRAY_LOOP));
}

TEST_F(VarnishPlayTest, AModelWithNothingToPaintCompletesAtOnce) {
  // Starts before Launch so that a message logged while the step is being set up is caught as
  // well.
  eng::LogCapture cap;
  Launch("VarnishTestEmpty", true);
  h.RunFrames(2);
  // With no vertices there is nothing to spray, so the step has to finish without a press or the
  // player would be stuck.
  EXPECT_TRUE(run->isGameOver);
  EXPECT_TRUE(cap.Contains("no paintable vertices"));
}

}  // namespace
