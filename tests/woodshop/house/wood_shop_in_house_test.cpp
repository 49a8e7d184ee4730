// The wood shop seen from the house: the bottom-bar button launches it over the house and the return
// restores the house; a finished level's piece is kept at once, dropped into its slot and stands there
// again after a restart.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "core/data/data_manager.h"
#include "platform/assets/assets.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "platform/render/shader_properties.h"
#include "platform/scene/object_template.h"
#include "platform/time/clock.h"
#include "platform/ui/event_system.h"
#include "scenes/woodshop/woodshop_scene.h"
#include "tests/core/game/house_fixture.h"
#include "tests/support/ui/ui_driver.h"
#include "tests/woodshop/support/framing.h"
#include "ui/hud/gameplay_screen.h"
#include "woodshop/catalog/level_data_object.h"
#include "woodshop/catalog/wood_obj_placements_data.h"
#include "woodshop/house/wood_shop_in_house.h"
#include "woodshop/screwin/furniture_item.h"
#include "woodshop/varnish/add_color1.h"

using house_test::HouseFixture;

namespace {

// Scene path shared by the click that starts the visit and the later look-up of the button's
// LaunchButton component.
constexpr const char* kButton = "HudCanvas/GameplayScreen/BottomBar/WoodShop";

// The tests load the house themselves with LoadAndStart, so each can first put in place the levels
// or saved pieces that the house should find at start.
class WoodShopInHouseTest : public HouseFixture {
 protected:
  void SetUp() override {
    HouseFixture::SetUp();
    DataManager::SetBool(GameplayScreen::kChoresTutorialKey, true);
    Config().woodGameGamesConfig.enable = true;
    // Three minutes between visits. The first test reads the button about four simulated seconds
    // after confirming the exit, so the cool-down is still running then.
    Config().woodGameGamesConfig.timeGapFrequencyInSec = 180.0f;
  }

  // Searches the scene on each call instead of keeping a pointer, because the restart test unloads
  // the house and a kept pointer would outlive its object. Gives null when the house object is not
  // found.
  WoodShopInHouse* Wood() {
    eng::GameObject* root = eng::GameObject::Find(WoodShopInHouse::kObjectName);
    return root ? root->GetComponent<WoodShopInHouse>() : nullptr;
  }
};

TEST_F(WoodShopInHouseTest, TheButtonLaunchesTheWoodShopAndTheReturnRestoresTheHouse) {
  // The wood shop scene has to be known to the scene manager before the click, which loads it over
  // the house.
  WoodShopScene::Register(harness.GetEngine().Scenes());
  LoadAndStart({house_test::SmallHome()});
  harness.RunSeconds(1.0);  // the HUD's late start releases the button
  ASSERT_TRUE(gm->hooks.isAnyWoodLevelRemaining());
  // Taken before the launch so that the same object can be checked while it is hidden and again
  // after the return, without searching for it by name.
  eng::Ref<eng::GameObject> houseCanvas(eng::GameObject::Find("HouseCanvas"));
  ASSERT_TRUE(houseCanvas);

  ASSERT_TRUE(eng::test::Click(harness, kButton));
  harness.RunSeconds(1.5);
  EXPECT_TRUE(GameManager::IsMiniGameActive);
  ASSERT_NE(eng::GameObject::Find("WoodShopCanvas"), nullptr);
  EXPECT_FALSE(houseCanvas->ActiveSelf());
  // The click must be the first event in the list, and the return adds its own event as the last
  // one, checked further down.
  EXPECT_EQ(EventNames().front(), "wood_game_clicked");

  ASSERT_TRUE(eng::test::Click(harness, "WoodShopCanvas/MyGameplayScreen/BackButton"));
  harness.RunSeconds(0.5);
  // The back button only asks. The wood shop stays until the popup is answered, so the test has to
  // press the first popup button before it can expect the house back.
  MyPopupUtility::MyPopUP* ask = Popup("general");
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->mesagText->GetText(), "Are you sure ?");
  ASSERT_FALSE(ask->myPopupButtons.empty());
  eng::test::Click(harness, ask->myPopupButtons.front()->GetGameObject());  // "Yes"
  harness.RunSeconds(3.0);
  EXPECT_EQ(eng::GameObject::Find("WoodShopCanvas"), nullptr);
  EXPECT_TRUE(houseCanvas->ActiveSelf());
  EXPECT_FALSE(GameManager::IsMiniGameActive);
  EXPECT_EQ(EventNames().back(), "wood_game_back");
  // The visit starts the cool-down: the button greys with its countdown.
  EXPECT_LT((eng::Clock::Now() - Data().LastWoodCutterPlayedTime()).TotalSeconds(), 5.0);
  harness.RunSeconds(1.0);
  auto* button = eng::test::FindUi(kButton)->GetComponent<LaunchButton>();
  EXPECT_FALSE(button->isReadyToPlay);
}

// The shipped pieces as the house rebuilds them at start: each in its slot where the house camera
// sees it, a varnished piece in the varnished look, a painted one in its paint.
TEST_F(WoodShopInHouseTest, ShippedPiecesStandInViewOfTheHouseCameraWithTheirFinish) {
  std::optional<std::string> text = eng::Assets::LoadText(LevelDataObject::kAssetName);
  ASSERT_TRUE(text);
  std::optional<LevelData> shipped = LevelDataObject::Parse(*text, "shipped");
  ASSERT_TRUE(shipped);
  // The shared catalogue is replaced before the house loads, so the records made below and the
  // placements rebuilt at start come from the same levels.
  LevelDataObject::SetShared(*shipped);
  std::vector<WoodObjPlacementsData::WoodObjData> records;
  for (const Level& level : shipped->levels) records.push_back(WoodObjPlacementsData::MakeRecord(level));
  // Stores one record per shipped level under the placements key, as if each had been played to
  // its end. This must happen before LoadAndStart, since the house rebuilds its pieces from this
  // text while starting.
  DataManager::SetString(WoodObjPlacementsData::kKey, WoodObjPlacementsData::ToText(records));

  LoadAndStart({house_test::SmallHome()});
  harness.RunSeconds(2.0);
  const eng::Camera* house = gm->OuterCamera->GetComponentInChildren<eng::Camera>();
  ASSERT_NE(house, nullptr);
  WoodObjPlacementsData* placements = Wood()->woodObjPlacementsManager.Get();
  // Without this check a house that dropped records would still pass, as the loop below only
  // visits the records that are there.
  ASSERT_EQ(placements->woodObjDatas.size(), shipped->levels.size());
  for (const WoodObjPlacementsData::WoodObjData& record : placements->woodObjDatas) {
    SCOPED_TRACE(record.uniqueID);
    eng::GameObject* piece = record.viewObject.Get();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(woodshop_test::DrawnOutsideView(*house, *piece), "");
    // A record with changeColor set brings its own paint. Otherwise the expected colour is the
    // common wood tone, whatever the record's colour field holds.
    const glm::vec4 finish = record.changeColor
                                 ? glm::vec4(record.color.r, record.color.g, record.color.b, record.color.a)
                                 : WoodObjPlacementsData::WoodTone();
    // Only the parts below woodenParents are coloured, so the search starts there and not at the
    // piece's root.
    const auto parts =
        piece->GetComponent<FurnitureItem>()->woodenParents->GetComponentsInChildren<addColor1>();
    ASSERT_FALSE(parts.empty()) << "every part carries its colouring";
    for (addColor1* part : parts) {
      // The first vertex stands for the whole part. The distance is taken over four channels, so a
      // wrong alpha fails as well as a wrong colour.
      const std::vector<glm::vec4> colours = part->GetComponent<eng::MeshFilter>()->GetMesh()->GetColors();
      ASSERT_FALSE(colours.empty());
      EXPECT_NEAR(glm::distance(colours.front(), finish), 0.0f, 1e-4f) << part->GetName();
      // The paint shows its vertex colours as they are; the varnish blends wood by them.
      const std::string shader =
          part->GetComponent<eng::MeshRenderer>()->GetSharedMaterial()->GetShader()->GetName();
      EXPECT_EQ(shader, record.changeColor ? eng::ShaderName::kLit : eng::ShaderName::kVertexColorBlend);
    }
  }
}

// Replaces the shipped catalogue with a single level whose piece is a small chair built in code.
// The chair has one part inside the wooden parents and one outside, which lets a test tell what
// the paint reaches.
class CraftedPieces : public WoodShopInHouseTest {
 protected:
  void SetUp() override {
    WoodShopInHouseTest::SetUp();
    eng::TemplateRegistry::Register(eng::Template("TestChair", [](eng::GameObject& root) {
      eng::GameObject* parts = eng::GameObject::Create("Parts");
      parts->GetTransform()->SetParent(root.GetTransform(), false);
      // The link that decides what gets painted: the seat hangs below this object, the price tag
      // below the root.
      root.AddComponent<FurnitureItem>()->woodenParents = parts;
      eng::GameObject* seat = eng::GameObject::Create("Seat");
      seat->GetTransform()->SetParent(parts->GetTransform(), false);
      seat->AddComponent<eng::MeshFilter>()->SetMesh(eng::MakeBox());
      seat->AddComponent<eng::MeshRenderer>();
      // Outside the parts: the paint does not reach it.
      eng::GameObject* tag = eng::GameObject::Create("PriceTag");
      tag->GetTransform()->SetParent(root.GetTransform(), false);
      tag->AddComponent<eng::MeshFilter>()->SetMesh(eng::MakeBox());
      tag->AddComponent<eng::MeshRenderer>();
    }));
    LevelData data;
    Level chair;
    chair.uniqueID = "level_chair";
    // Together with the colour on the next line this asks for paint instead of the default look.
    // The test later finds it as changeColor true in the saved text and as blue 0.6 on the seat.
    chair.isDefaltTexture = false;
    chair.varnishColor = {0.2f, 0.4f, 0.6f, 1.0f};
    Activities cut;
    cut.uniqueID = "chair_cut";
    cut.woodenModel = "TestChair";
    // A copy of the first step that differs only in its id. The tests report chair_piece as the
    // finished piece and look its slot up by the same id.
    Activities paint = cut;
    paint.uniqueID = "chair_piece";
    chair.activityList = {cut, paint};
    data.levels.push_back(chair);
    LevelDataObject::SetShared(std::move(data));
  }

  // The house's pieces under "ModelParent".
  std::vector<eng::GameObject*> Pieces() {
    // Takes the direct children whether active or not, because a piece waiting for its cut-scene
    // is already there but hidden. The house must be loaded before this is called.
    std::vector<eng::GameObject*> out;
    eng::Transform* parent = eng::GameObject::Find("ModelParent")->GetTransform();
    for (int i = 0; i < parent->ChildCount(); ++i) out.push_back(parent->GetChild(i)->GetGameObject());
    return out;
  }
  // World position of the chair's slot, read from the running house; call it only after
  // LoadAndStart.
  glm::vec3 SlotPosition() {
    WoodObjPlacementsData* placements = Wood()->woodObjPlacementsManager.Get();
    return placements->FindSlot("chair_piece")->position->GetPosition();
  }
};

TEST_F(CraftedPieces, AFinishedPieceIsKeptAtOnceAndStandsInItsSlotAfterARestart) {
  // Capturing starts before the load, since the message about the absent save is logged while the
  // house starts.
  eng::LogCapture log;
  LoadAndStart({house_test::SmallHome()});
  EXPECT_TRUE(log.Contains("File not found \n"));
  EXPECT_TRUE(Pieces().empty());

  // With an empty loader, LoadWoodGame runs without bringing up the wood shop scene. The test then
  // supplies the result of the visit by hand.
  GameAbstractHandlerEvents::LoadGame = [] {};
  gm->LoadWoodGame();
  harness.RunSeconds(0.5);
  // The completed flag and the piece's id must both be set before OnSceneUnloaded is invoked,
  // because the house picks up the result during that event.
  GameAbstractHandlerEvents::isGameCompletedByPlayer = true;
  GameAbstractHandlerEvents::woodObjData = std::make_shared<GameAbstractHandlerEvents::WoodObjData>(
      GameAbstractHandlerEvents::WoodObjData{"chair_piece"});
  GameAbstractHandlerEvents::OnSceneUnloaded.Invoke();
  harness.RunSeconds(0.3);

  // Saved before the cut-scene waits for anything, painted as the level asks.
  const std::string saved = DataManager::GetString(WoodObjPlacementsData::kKey);
  EXPECT_THAT(saved, testing::HasSubstr("\"uniqueID\":\"chair_piece\""));
  EXPECT_THAT(saved, testing::HasSubstr("\"changeColor\":true"));
  // The result is cleared once taken over, so a later unload cannot read the same piece from it
  // again.
  EXPECT_EQ(GameAbstractHandlerEvents::woodObjData, nullptr);
  ASSERT_TRUE(Wood()->IsPlacing());
  ASSERT_EQ(Pieces().size(), 1u);
  // Shortly after the return the piece exists and is saved, but it stays hidden while the
  // cut-scene is still running.
  EXPECT_FALSE(Pieces()[0]->ActiveSelf());
  EXPECT_EQ(Wood()->woodObjPlacementsManager->woodObjDatas.back().viewObject.Get(), Pieces()[0])
      << "the record holds its view";

  // Long enough for the whole cut-scene. Afterwards the house camera is on again, the temporary
  // placement camera is gone and input is enabled, so the player is not left locked out.
  harness.RunSeconds(12.0);
  EXPECT_FALSE(Wood()->IsPlacing());
  ASSERT_EQ(Pieces().size(), 1u);
  EXPECT_TRUE(Pieces()[0]->ActiveSelf());
  EXPECT_LT(glm::distance(Pieces()[0]->GetTransform()->GetPosition(), SlotPosition()), 1e-3f);
  EXPECT_TRUE(gm->OuterCamera->ActiveSelf());
  EXPECT_EQ(eng::GameObject::Find("PlacementCamera"), nullptr);
  EXPECT_TRUE(eng::EventSystem::Current()->IsEnabled());

  // A restart rebuilds the piece in its slot with its paint.
  harness.GetEngine().Scenes().UnloadAll();
  harness.RunFrames(1);
  LoadAndStart({house_test::SmallHome()});
  // No time is run after this second load: the piece is expected in its slot at once, with no
  // cut-scene, built from the saved text alone.
  ASSERT_EQ(Pieces().size(), 1u);
  EXPECT_TRUE(Pieces()[0]->ActiveSelf());
  EXPECT_EQ(Wood()->woodObjPlacementsManager->woodObjDatas.front().viewObject.Get(), Pieces()[0]);
  EXPECT_LT(glm::distance(Pieces()[0]->GetTransform()->GetPosition(), SlotPosition()), 1e-3f);
  auto colors = Pieces()[0]
                    ->GetTransform()
                    ->Find("Parts/Seat")
                    ->GetGameObject()
                    ->GetComponent<eng::MeshFilter>()
                    ->GetMesh()
                    ->GetColors();
  ASSERT_FALSE(colors.empty());
  // Blue is 0.6 in the level's varnishColor of 0.2, 0.4, 0.6, so this value shows that the paint
  // survived the save and the reload.
  EXPECT_NEAR(colors.front().b, 0.6f, 1e-5f);
  auto untouched = Pieces()[0]
                       ->GetTransform()
                       ->Find("PriceTag")
                       ->GetGameObject()
                       ->GetComponent<eng::MeshFilter>()
                       ->GetMesh()
                       ->GetColors();
  // A mesh without vertex colours and one with a different blue both count as unpainted.
  EXPECT_TRUE(untouched.empty() || untouched.front().b != 0.6f);
}

}  // namespace
