/*
 * Exercises the wood shop's stored data and its pointer input without running the scene. Level
 * flags are written through DataManager under the level's id and come back as isCompleted when the
 * catalogue loads, while crafted pieces travel as one JSON text through ToText and FromText. The
 * input tests feed presses and moves to the engine harness and read them through SimpleInput or
 * the turn of a dragged object. The saved settings are reset before each test, because several of
 * them reuse the same level ids.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/data/data_manager.h"
#include "platform/assets/assets.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/prefs/sqlite_prefs_store.h"
#include "platform/scene/transform.h"
#include "tests/support/engine_harness.h"
#include "woodshop/activity/rotate_by_drag.h"
#include "woodshop/activity/simple_input.h"
#include "woodshop/catalog/level_data_object.h"
#include "woodshop/catalog/wood_obj_placements_data.h"

namespace {

// Gives each step the same type, blade and model, so that levels differ only in their ids and
// number of steps.
Level MakeLevel(std::string id, std::vector<std::string> steps) {
  Level l;
  l.uniqueID = std::move(id);
  for (auto& s : steps) {
    Activities a;
    a.uniqueID = std::move(s);
    a.gameType = GameType::Saw;
    a.sawType = SawType::ONE_BLADE;
    a.woodenModel = "Piece";
    l.activityList.push_back(a);
  }
  return l;
}

class WoodShopCatalogTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Prefs::SetCurrent(nullptr); }
};

TEST_F(WoodShopCatalogTest, OnlyAStoredOneMarksALevelFinished) {
  struct Case {
    const char* stored;  // nullptr: absent
    bool finished;
  };
  // Only the exact value 1 counts as finished; 2 and -1 are read as unfinished, not as true.
  const std::vector<Case> cases = {{nullptr, false}, {"0", false}, {"1", true}, {"2", false}, {"-1", false}};
  LevelDataObject catalogue;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::string id = "wood_level_" + std::to_string(i);
    catalogue.levelData.levels.push_back(MakeLevel(id, {"step" + std::to_string(i)}));
    // The absent case writes nothing, which keeps a missing key apart from a stored 0.
    if (cases[i].stored) DataManager::SetInt(id, std::stoi(cases[i].stored));
  }
  catalogue.LoadData();
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(catalogue.levelData.levels[i].isCompleted, cases[i].finished) << i;
  EXPECT_TRUE(catalogue.IsAnyLevel());
  // The map is static and shared by all catalogues. With one uniquely named step per level its
  // size must equal the number of levels, so entries left by another catalogue would show here.
  EXPECT_EQ(LevelDataObject::activityMap.size(), cases.size());

  // Loading the same catalogue again must refresh flags it has already read. With every level
  // finished, IsAnyLevel has none left to offer.
  for (std::size_t i = 0; i < cases.size(); ++i) DataManager::SetInt("wood_level_" + std::to_string(i), 1);
  catalogue.LoadData();
  EXPECT_FALSE(catalogue.IsAnyLevel());
  LevelDataObject empty;
  empty.LoadData();
  EXPECT_FALSE(empty.IsAnyLevel());
}

TEST_F(WoodShopCatalogTest, ADuplicateStepIsReportedAndLaterFlagsAreStillRead) {
  LevelDataObject catalogue;
  // Step x appears in the first and second levels. The third level follows the duplicate, so its
  // flag shows that loading carried on past the report.
  catalogue.levelData.levels = {MakeLevel("wood_level_a", {"x", "y"}), MakeLevel("wood_level_b", {"x"}),
                                MakeLevel("wood_level_c", {"z"})};
  DataManager::SetInt("wood_level_c", 1);
  eng::LogCapture cap;
  catalogue.LoadData();
  EXPECT_TRUE(cap.Contains("Duplicate wood-shop step x"));
  EXPECT_TRUE(catalogue.levelData.levels[2].isCompleted);
  EXPECT_TRUE(LevelDataObject::HasModel("z"));
  EXPECT_EQ(LevelDataObject::GetModel("missing"), nullptr);
  EXPECT_FALSE(LevelDataObject::Validate(catalogue.levelData).empty());
}

TEST_F(WoodShopCatalogTest, TheShippedCatalogueIsSound) {
  std::optional<std::string> text = eng::Assets::LoadText(LevelDataObject::kAssetName);
  ASSERT_TRUE(text);
  std::optional<LevelData> data = LevelDataObject::Parse(*text, "shipped");
  ASSERT_TRUE(data);
  EXPECT_GE(data->levels.size(), 2u);
  // Comparing with an empty list, instead of asking whether it is empty, makes a failure print the
  // problems found.
  EXPECT_EQ(LevelDataObject::Validate(*data), std::vector<std::string>{});
}

TEST_F(WoodShopCatalogTest, FinishedLevelsAreRememberedAcrossAStoreReopen) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "dw_woodshop_flags.db";
  // Clears a file that an interrupted run may have left, whose flags would otherwise be read as
  // this run's.
  std::filesystem::remove(file);
  LevelDataObject catalogue;
  catalogue.levelData.levels = {MakeLevel("wood_level_a", {"a1"}), MakeLevel("wood_level_b", {"b1"})};
  eng::Prefs::SetCurrent(eng::SqlitePrefsStore::OpenFile(file));
  DataManager::SetInt("wood_level_b", 1);
  // Drops the first store before the file is opened again, so the flags checked below have to come
  // from the file and not from memory.
  eng::Prefs::SetCurrent(nullptr);
  eng::Prefs::SetCurrent(eng::SqlitePrefsStore::OpenFile(file));
  catalogue.LoadData();
  EXPECT_FALSE(catalogue.levelData.levels[0].isCompleted);
  EXPECT_TRUE(catalogue.levelData.levels[1].isCompleted);
  // The store is let go before its file is deleted, since some platforms refuse to remove an open
  // file.
  eng::Prefs::SetCurrent(nullptr);
  std::filesystem::remove(file);
}

TEST_F(WoodShopCatalogTest, SortKeepsEqualCountsInOrder) {
  LevelDataObject catalogue;
  catalogue.levelData.levels = {MakeLevel("three_a", {"1", "2", "3"}), MakeLevel("one", {"4"}),
                                MakeLevel("three_b", {"5", "6", "7"}), MakeLevel("two", {"8", "9"})};
  // Orders by number of steps, fewest first. The two levels with three steps must keep their
  // catalogue order, which an unstable sort would not promise.
  catalogue.Sort();
  std::vector<std::string> order;
  for (const Level& l : catalogue.levelData.levels) order.push_back(l.uniqueID);
  EXPECT_EQ(order, (std::vector<std::string>{"one", "two", "three_a", "three_b"}));
}

// ---------------------------------------------------------------- crafted pieces

TEST_F(WoodShopCatalogTest, CraftedPiecesRoundTripInTheirSavedForm) {
  // A record takes the id of the level's last step, here p_last, not the level's own id. With
  // isDefaltTexture false it also carries the varnish colour; otherwise changeColor is false and
  // the colour is white.
  Level painted = MakeLevel("wood_level_p", {"p1", "p_last"});
  painted.isDefaltTexture = false;
  painted.varnishColor = {0.85f, 0.3f, 0.25f, 1.0f};
  Level varnished = MakeLevel("wood_level_v", {"v_last"});
  const std::vector<WoodObjPlacementsData::WoodObjData> items = {
      WoodObjPlacementsData::MakeRecord(painted), WoodObjPlacementsData::MakeRecord(varnished)};
  const std::string text = WoodObjPlacementsData::ToText(items);
  // Compares the exact text because a round trip alone would miss a renamed field: writer and
  // reader would change together, while lists already saved would no longer match.
  EXPECT_EQ(
      text,
      "{\"Items\":[{\"uniqueID\":\"p_last\",\"positionData\":\"\",\"changeColor\":true,\"color\":{\"r\":0.85,"
      "\"g\":0.3,\"b\":0.25,\"a\":1}},{\"uniqueID\":\"v_last\",\"positionData\":\"\",\"changeColor\":false,"
      "\"color\":{\"r\":1,\"g\":1,\"b\":1,\"a\":1}}]}");
  auto back = WoodObjPlacementsData::FromText(text);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 2u);
  EXPECT_EQ((*back)[0].uniqueID, "p_last");
  EXPECT_TRUE((*back)[0].changeColor);
  EXPECT_EQ((*back)[0].color, painted.varnishColor);
  EXPECT_FALSE((*back)[1].changeColor);
}

TEST_F(WoodShopCatalogTest, LoadingKeepsFirstRecordsAndNeverLosesAnUnreadableList) {
  eng::test::EngineHarness h;
  auto* store = eng::GameObject::Create("Pieces")->AddComponent<WoodObjPlacementsData>();
  WoodObjPlacementsData::WoodObjData rec;
  EXPECT_FALSE(store->AddModel(rec)) << "nothing is added before the saved list is read";

  eng::LogCapture cap;
  EXPECT_FALSE(store->LoadData());
  EXPECT_TRUE(cap.Contains("File not found \n"));

  // Holds A, an empty id, B and A again. After Optimize only A and B remain, in that order: the
  // empty record and the second A are gone.
  std::vector<WoodObjPlacementsData::WoodObjData> list(4);
  list[0].uniqueID = "A";
  list[2].uniqueID = "B";
  list[3].uniqueID = "A";
  DataManager::SetString(WoodObjPlacementsData::kKey, WoodObjPlacementsData::ToText(list));
  ASSERT_TRUE(store->LoadData());
  store->Optimize();
  store->SaveData();
  auto saved = WoodObjPlacementsData::FromText(DataManager::GetString(WoodObjPlacementsData::kKey));
  ASSERT_TRUE(saved && saved->size() == 2u);
  EXPECT_EQ((*saved)[0].uniqueID, "A");
  EXPECT_EQ((*saved)[1].uniqueID, "B");

  // JSON cut off in the middle of a record. Loading fails, but the text is kept unchanged under a
  // second key, so a later save cannot destroy the only copy.
  DataManager::SetString(WoodObjPlacementsData::kKey, "{\"Items\":[{\"uniqueID\":");
  EXPECT_FALSE(store->LoadData());
  EXPECT_EQ(DataManager::GetString(WoodObjPlacementsData::kUnreadableKey), "{\"Items\":[{\"uniqueID\":");
}

// ---------------------------------------------------------------- input and drag-to-turn

TEST_F(WoodShopCatalogTest, SimpleInputAnswersOnlyWhileActiveAndClampsItsFractions) {
  eng::test::EngineHarness h;
  eng::GameObject* root = eng::GameObject::Create("Root");
  std::shared_ptr<SimpleInput> in = SimpleInput::Create(root->GetTransform());
  // This point reads as 0.5 on both axes below, so the harness screen is 1080 by 1920.
  h.Press({540.0f, 960.0f});
  h.RunFrames(1);
  // Being inactive silences the touch answers only; the position is still reported in pixels and
  // as fractions.
  EXPECT_FALSE(in->IsTouchDown() || in->IsTouch());
  EXPECT_EQ(in->GetMousePosition(), glm::vec2(540.0f, 960.0f));
  EXPECT_EQ(in->GetMousePosition01(), glm::vec2(0.5f, 0.5f));
  in->SetInputActive(true);
  EXPECT_TRUE(in->IsTouch()) << "the hold was tracked while inactive";
  h.Release();
  h.RunFrames(1);
  EXPECT_TRUE(in->IsTouchUp());
  EXPECT_FALSE(in->IsTouch());
  struct Case {
    glm::vec2 at, expected;
  };
  // 2000 lies beyond the 1080 pixel width and becomes 1, while negative coordinates become 0.
  for (const Case& c : {Case{{2000.0f, -50.0f}, {1.0f, 0.0f}}, Case{{-10.0f, -10.0f}, {0.0f, 0.0f}}}) {
    h.Queue().MouseMove(c.at);
    h.RunFrames(1);
    EXPECT_EQ(in->GetMousePosition01(), c.expected);
  }
}

TEST_F(WoodShopCatalogTest, DragToTurnIsPointFourDegreesPerPixelAndDiagonalsCancel) {
  struct Case {
    glm::vec2 move;
    float yaw;
  };
  // Both axes add up before the turn: 10 pixels right or 10 up gives 10 * -0.4 = -4 degrees, and
  // 10 left with 10 up gives 4 - 4 = 0.
  for (const Case& c :
       {Case{{10.0f, 0.0f}, -4.0f}, Case{{0.0f, 10.0f}, -4.0f}, Case{{-10.0f, 10.0f}, 0.0f}}) {
    // A new harness for each case starts the piece unturned and the pointer released.
    eng::test::EngineHarness h;
    eng::GameObject* piece = eng::GameObject::Create("Piece");
    piece->AddComponent<RotateByDrag>();
    h.Press({500.0f, 500.0f});
    h.RunFrames(1);
    h.MoveTo(glm::vec2(500.0f, 500.0f) + c.move);
    h.RunFrames(1);
    // Angles are read back in the range 0 to 360, so a turn of -4 appears as 356.
    EXPECT_NEAR(piece->GetTransform()->GetLocalEulerAngles().y, c.yaw < 0 ? 360.0f + c.yaw : c.yaw, 1e-3f);
  }
}

}  // namespace
