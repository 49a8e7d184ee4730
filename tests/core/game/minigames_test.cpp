// The hand-off of the house to the chores and wood-shop hosts and back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "core/data/data_manager.h"
#include "platform/scene/object_template.h"
#include "platform/services/services.h"
#include "platform/time/clock.h"
#include "tests/core/game/house_fixture.h"
#include "woodshop/catalog/level_data_object.h"
#include "woodshop/catalog/wood_obj_placements_data.h"

using house_test::HouseFixture;
using house_test::SmallHome;

namespace {

// Appends to a vector owned by the test, so that vector must outlive the reporter. Exceptions and
// plain messages land in the same list in call order, and the second argument of an exception is
// dropped.
class RecordingCrashReporter final : public eng::ICrashReporter {
 public:
  explicit RecordingCrashReporter(std::vector<std::string>* lines) : lines_(lines) {}
  void Log(const std::string& message) override { lines_->push_back(message); }
  void LogException(const std::string& message, const std::string&) override { lines_->push_back(message); }

 private:
  std::vector<std::string>* lines_;
};

}  // namespace

// Plays the part of both hosts: the two LoadGame hooks only record the request, and a test answers
// with Launch and then Return. No real game scene loads, so OnSceneLoaded has to be raised by hand
// where a test needs it.
class MiniGames : public HouseFixture {
 protected:
  void SetUp() override {
    HouseFixture::SetUp();
    ChoresGameHandlerEvents::LoadGame = [this](ChoresGameType chore) { choresLoaded.push_back(chore); };
    GameAbstractHandlerEvents::LoadGame = [this] { ++woodLoaded; };
    // These flags are static and later tests set them to true. They decide whether a return counts
    // as finished or left early, so each test starts from false.
    ChoresGameHandlerEvents::playCoinCollectAnimation = false;
    GameAbstractHandlerEvents::isGameCompletedByPlayer = false;
    LoadAndStart({SmallHome()});
  }

  // The launch fades to black (0.2 s) before the host is asked to load.
  void Launch(bool chores) {
    if (chores) {
      gm->SwitchToChoresGame();
    } else {
      gm->LoadWoodGame();
    }
    harness.RunSeconds(0.3);
  }
  // The host reports its scene gone; the house fades back in (0.2 s).
  void Return(bool chores) {
    (chores ? ChoresGameHandlerEvents::OnSceneUnloaded : GameAbstractHandlerEvents::OnSceneUnloaded).Invoke();
    harness.RunSeconds(0.3);
  }

  std::vector<ChoresGameType> choresLoaded;
  int woodLoaded = 0;
};

TEST_F(MiniGames, ChoresFollowTheConfiguredOrderByLaunchCount) {
  // The chore is picked with the count from before the launch: 9 % 7 = 2, the third entry counted
  // from zero. The event then carries the raised count, 10.
  Data().SetTotalChorseClickedCount(9);
  Launch(true);
  // Seven chores configured: launch 9 plays the third of them.
  ASSERT_THAT(choresLoaded, testing::ElementsAre(ChoresGameType::Chore_Refrigerator));
  EXPECT_EQ(Data().totalChorseClickedCount(), 10);
  EXPECT_THAT(EventNames(), testing::ElementsAre("chores_clicked", "chores_game_clicked"));
  EXPECT_EQ(LastParameter("chores_clicked"), "10");
  EXPECT_TRUE(GameManager::IsMiniGameActive);

  // A second launch registers its handlers once, not twice.
  Return(true);
  Launch(true);
  EXPECT_EQ(ChoresGameHandlerEvents::OnSceneLoaded.Count(), 1u);
  EXPECT_EQ(ChoresGameHandlerEvents::OnSceneUnloaded.Count(), 1u);
  // The count was 10 at this launch, and 10 % 7 = 3 picks the fourth entry.
  EXPECT_EQ(choresLoaded.back(), ChoresGameType::Chore_VegetableChop);
}

TEST_F(MiniGames, AnOrderNamingNoChorePlaysARandomOneAndReportsIt) {
  std::vector<std::string> reports;
  auto services = std::make_unique<eng::Services>();
  services->SetCrashReporter(std::make_unique<RecordingCrashReporter>(&reports));
  // SetCurrent hands back the services it replaces. They are held here so that the last line can
  // restore them for the tests that follow.
  auto previous = eng::Services::SetCurrent(std::move(services));
  Config().miniGamesConfig.choresGameOrder = {"Chore_Nothing", "chore_carpet"};
  Launch(true);
  EXPECT_THAT(reports, testing::ElementsAre("Invalid chores game name in order"));
  ASSERT_EQ(choresLoaded.size(), 1u);
  // The pick is random, so only its being a defined chore can be checked, not which one it is.
  EXPECT_TRUE(IsDefinedChoresGameType(static_cast<int>(choresLoaded[0])));
  eng::Services::SetCurrent(std::move(previous));
}

TEST_F(MiniGames, TheHouseHidesWhileAGameIsShownAndComesBackAsItWas) {
  eng::GameObject* list = gm->g_ScrollViewElements.Get();
  eng::GameObject* markers = gm->g_UnlockUIParent.Get();
  markers->SetActive(false);  // hidden before the launch
  // One object is active and one is already hidden. A return that simply activated the whole list
  // would wrongly show the markers.
  gm->gameObjectsListForHideDuringMinigames = {list, markers};
  Launch(true);
  ChoresGameHandlerEvents::OnSceneLoaded.Invoke();
  EXPECT_FALSE(list->ActiveSelf());
  // Both objects are inactive by now, so this saved state is all that tells the return which one
  // to show again.
  EXPECT_TRUE(gm->gameStateData->GetState(list));
  EXPECT_FALSE(gm->gameStateData->GetState(markers));

  // Half a minute passes in the game, so the time check below holds only if the played time is
  // stamped on the return and not at the launch.
  harness.AdvanceClock(30.0);
  Return(true);
  EXPECT_TRUE(list->ActiveSelf());
  EXPECT_FALSE(markers->ActiveSelf());
  EXPECT_LT((eng::Clock::Now() - Data().LastChorsePlayedTime()).TotalSeconds(), 2.0);
}

TEST_F(MiniGames, LeavingAChoreEarlyIsReportedAndFinishingItPlaysTheCashEffect) {
  ChoresGameHandlerEvents::currentActiveGame = ChoresGameType::Chore_MatchSocks;
  Launch(true);
  Return(true);
  // The parameter is the enumerator's name in lower case.
  EXPECT_EQ(LastParameter("chores_back"), "chore_matchsocks");
  // The house counts as busy for one more second after the fade.
  EXPECT_TRUE(GameManager::IsMiniGameActive);
  // The busy flag clears about 1.2 s after the host's report: 0.2 s of fade plus one second.
  // Return has run 0.3 s, so 1.1 s more brings the total to 1.4 s.
  harness.RunSeconds(1.1);
  EXPECT_FALSE(GameManager::IsMiniGameActive);

  ChoresGameHandlerEvents::playCoinCollectAnimation = true;
  Launch(true);
  Return(true);
  EXPECT_TRUE(gm->cashCollectParticles->GetGameObject()->ActiveSelf());
  const std::vector<std::string> events = EventNames();
  // Event names pile up over the whole test. The one entry comes from the first return, so the
  // finished chore added none.
  EXPECT_EQ(std::count(events.begin(), events.end(), "chores_back"), 1);
}

TEST_F(MiniGames, ALaunchWithinASecondOfAReturnStaysBusy) {
  for (const bool nextIsChore : {true, false}) {
    Launch(true);
    Return(true);
    // The first return's clear is due about 1.2 s after its report. Return (0.3 s), this wait (0.5
    // s) and the next launch (0.3 s) add up to 1.1 s, so the clear falls due inside the two
    // seconds that follow. It must not end the busy state of the newer game.
    harness.RunSeconds(0.5);
    Launch(nextIsChore);
    // The return's clear falls due while the next game runs.
    harness.RunSeconds(2.0);
    EXPECT_TRUE(GameManager::IsMiniGameActive) << (nextIsChore ? "chore" : "wood shop");
    Return(nextIsChore);
    harness.RunSeconds(1.1);
    EXPECT_FALSE(GameManager::IsMiniGameActive);
  }
}

TEST_F(MiniGames, TheWoodShopReturnsLeftFinishedAndPlaced) {
  int placed = 0;
  bool disabled = false;
  // The hooks replace the wood shop's side of the return. No level remaining has to come out as a
  // disabled button, so the answer false turns into true for setWoodButtonDisabled.
  gm->hooks.placeCraftedPiece = [&placed] { ++placed; };
  gm->hooks.isAnyWoodLevelRemaining = [] { return false; };
  gm->hooks.setWoodButtonDisabled = [&disabled](bool d) { disabled = d; };

  Launch(false);
  EXPECT_EQ(woodLoaded, 1);
  Return(false);
  EXPECT_THAT(EventNames(), testing::ElementsAre("wood_game_clicked", "wood_game_back"));
  EXPECT_TRUE(disabled);
  EXPECT_TRUE(log.Contains("IsAnyLevelRemainingDataUpdate : False"));

  // Second round: the game is finished but no piece was handed over. The return is reported as
  // played instead of back, the absent piece is logged, and nothing is placed.
  GameAbstractHandlerEvents::isGameCompletedByPlayer = true;
  Launch(false);
  Return(false);
  EXPECT_EQ(EventNames().back(), "wood_game_played");
  EXPECT_TRUE(log.Contains("GameAbstractHandler.woodObjData == null"));
  EXPECT_EQ(placed, 0);

  GameAbstractHandlerEvents::woodObjData = std::make_shared<GameAbstractHandlerEvents::WoodObjData>(
      GameAbstractHandlerEvents::WoodObjData{"table"});
  Launch(false);
  Return(false);
  EXPECT_EQ(placed, 1);
  EXPECT_TRUE(gm->cashCollectParticles->GetGameObject()->ActiveSelf());
}

// Uses HouseFixture directly, so the LoadGame hooks from MiniGames are not installed. A launch
// without a host must leave no trace: no busy flag, no event, and the list still visible.
TEST_F(HouseFixture, WithoutTheHostsTheButtonsLaunchNothing) {
  LoadAndStart({SmallHome()});
  gm->SwitchToChoresGame();
  gm->LoadWoodGame();
  harness.RunSeconds(0.3);
  EXPECT_FALSE(GameManager::IsMiniGameActive);
  EXPECT_TRUE(EventNames().empty());
  EXPECT_TRUE(gm->g_ScrollViewElements->ActiveSelf());
}

// The developer button hands the coordinator's test piece over and plays the real placement: the piece is
// kept and saved at once, drops into its slot, and the button can be pressed again.
TEST_F(HouseFixture, TheDeveloperButtonPlacesTheTestPiece) {
  // The piece models come with the wood-shop scene; a plain stand-in for the first level's piece here.
  const Level& first = LevelDataObject::Shared().levelData.levels.front();
  // Calling back() on an empty list is undefined, so the test stops here if the level has no
  // activity.
  ASSERT_FALSE(first.activityList.empty());
  const std::string model = first.activityList.back().woodenModel;
  if (!eng::TemplateRegistry::Find(model))
    eng::TemplateRegistry::Register(eng::Template(model, [](eng::GameObject&) {}));
  LoadAndStart({SmallHome()});
  // The scene parts other modules read through the coordinator are all in place.
  EXPECT_TRUE(gm->panZoom && gm->homeViewCameraRotation && gm->woodObjPlacementsManager && gm->debugMenu &&
              gm->animatedModelDataWrpapper && gm->navMeshManager && gm->virusManager);
  EXPECT_NE(gm->levelDataObject, nullptr);
  ASSERT_TRUE(gm->forTestOnly);
  WoodObjPlacementsData& placements = *gm->woodObjPlacementsManager;
  const std::size_t before = placements.woodObjDatas.size();

  gm->TestModelPlacement();
  ASSERT_EQ(placements.woodObjDatas.size(), before + 1);
  EXPECT_EQ(placements.woodObjDatas.back().uniqueID, gm->forTestOnly->uniqueID);
  // The handed-over piece is used up by the placement, so a later return does not find it again.
  EXPECT_FALSE(GameAbstractHandlerEvents::woodObjData);
  // No frame has run since the button press, so the piece must already be in the saved string
  // before its drop is animated.
  EXPECT_NE(DataManager::GetString("WoodObjPlacementsData").find(gm->forTestOnly->uniqueID),
            std::string::npos);

  // Gives the drop time to finish; the position check below allows only a tiny distance from the
  // slot.
  harness.RunSeconds(8.0);
  WoodObjPlacementsData::PositionData* slot = placements.FindSlot(gm->forTestOnly->uniqueID);
  ASSERT_TRUE(slot && slot->position);
  eng::Transform* parent = gm->modelParent->GetTransform();
  ASSERT_GT(parent->ChildCount(), 0);
  // The new piece is expected as the last child of the model parent. The child count is asserted
  // first because an empty parent would give index -1.
  eng::GameObject* piece = parent->GetChild(parent->ChildCount() - 1)->GetGameObject();
  EXPECT_TRUE(piece->ActiveInHierarchy());
  EXPECT_NEAR(glm::distance(piece->GetTransform()->GetPosition(), slot->position->GetPosition()), 0.0f,
              1e-4f);
  EXPECT_TRUE(gm->OuterCamera->ActiveSelf());
  EXPECT_TRUE(gm->forTestOnly);
}
