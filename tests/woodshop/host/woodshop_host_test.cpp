#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/data_manager.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/prefs/sqlite_prefs_store.h"
#include "platform/scene/destroy.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_object.h"
#include "scenes/woodshop/woodshop_scene.h"
#include "services/analytics/analytics_manager.h"
#include "tests/support/engine_harness.h"
#include "tests/support/ui/ui_driver.h"
#include "woodshop/activity/simple_input.h"
#include "woodshop/host/game_abstract_handler.h"
#include "woodshop/host/wood_shop_host_hooks.h"
#include "woodshop/saw/saw_controller.h"
#include "woodshop/screens/my_game_over_screen.h"
#include "woodshop/screens/my_gameplay_screen.h"
#include "woodshop/screens/my_level_completed_screen.h"
#include "woodshop/screwin/screwin_controller.h"

namespace {

// An activity that finishes at the first release of a press below the top fifth, through the run's
// own input, reporting half progress while held.
class TapController final : public GameController {
  DW_COMPONENT(TapController)

 public:
  // Static because the host creates the activities itself and the test holds no instance. SetUp
  // resets the count.
  static inline int inits = 0;
  static inline bool inputActiveDuringInit = true;
  void Init() override {
    ++inits;
    // Recorded here because input is switched on only after Init; by the time a test could look,
    // it would already be active.
    inputActiveDuringInit = baseGameManager->myInputInterface->IsInputActive();
  }
  void MyUpdate() override {
    MyInputInterface* in = baseGameManager->myInputInterface.get();
    // Leaves before reading any touch, so a press that starts in this area never sets pressed_ and
    // its release ends nothing.
    if (in->GetMousePosition01().y > 0.8f) return;
    if (in->IsTouchDown()) pressed_ = true;
    if (in->IsTouch()) baseGameManager->UpdateProgress(0.5f);
    // The release of the press that opened the step (on the next button) is not this step's.
    if (in->IsTouchUp() && pressed_) {
      baseGameManager->UpdateProgress(1.0f);
      baseGameManager->OnActivityComplete();
      baseGameManager->OnActivityComplete();  // a second report is ignored
    }
  }

 private:
  // Belongs to one instance, and each step gets a new one, so a press seen by the previous step
  // does not carry over.
  bool pressed_ = false;
};

eng::Template TapTemplate() {
  return eng::Template("TapController", [](eng::GameObject& root) { root.AddComponent<TapController>(); });
}

// The saw type is filled in for every game type; it only matters to saw steps.
Activities Step(std::string id, GameType type) {
  Activities a;
  a.uniqueID = std::move(id);
  a.gameType = type;
  a.sawType = SawType::ONE_BLADE;
  a.woodenModel = "Piece";
  return a;
}

// The flag goes straight into isDefaltTexture. Passing false is what makes the finished piece
// carry the varnish colour set here.
Level MakeLevel(std::string id, std::vector<Activities> steps, bool varnished = true) {
  Level l;
  l.uniqueID = std::move(id);
  l.modelName = l.uniqueID;
  l.isDefaltTexture = varnished;
  l.varnishColor = {0.85f, 0.3f, 0.25f, 1.0f};
  l.activityList = std::move(steps);
  return l;
}

class WoodShopHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::SetCurrent(nullptr);
    AnalyticsManager::ResetForTests();
    WoodShopHostHooks::Current() = {};
    // Income times seconds: the 1200 expected in the claim test is 12 a second for 100 seconds.
    WoodShopHostHooks::Current().coinOfTime = [this](float s) {
      return MyCurrency::IdleCurrency(income * s);
    };
    WoodShopHostHooks::Current().addCoin = [this](const MyCurrency::IdleCurrency& c) {
      paid.push_back(static_cast<double>(c));
    };
    // Answers inside the call, so the outcome of an ad is known without waiting for further
    // frames.
    WoodShopHostHooks::Current().displayAd = [this](std::function<void(bool)> result) { result(adGrants); };
    // Reads claimMode when asked, not when installed, so a test can change it after SetUp and
    // before it launches.
    WoodShopHostHooks::Current().woodGameGamesConfig = [this] {
      GameConfigSystem::WoodGameGamesConfig c;
      c.isRVForClaim = claimMode;
      return c;
    };
    TapController::inits = 0;
    GameAbstractHandlerEvents::woodObjData = nullptr;
    GameAbstractHandlerEvents::isGameCompletedByPlayer = false;
    auto& scenes = h.GetEngine().Scenes();
    scenes.RegisterScene(0, "House", [](eng::Scene&) { eng::GameObject::Create("HouseThing"); });
    WoodShopScene::Register(scenes);
    // Builds the real scene and then swaps the three activity templates before any step starts.
    // Registered after the scene's own registration so that this builder is the one used for index
    // 3.
    scenes.RegisterScene(3, "WoodShop", [](eng::Scene& s) {
      WoodShopScene::Build(s);
      auto* host = eng::FindObjectOfType<GameAbstractHandler>(true);
      host->sawTemplate = host->latheTemplate = host->screwinTemplate = TapTemplate();
    });
    scenes.LoadSceneNow(0);
    // The event is static and its handlers capture a fixture. Clearing it first keeps a handler of
    // an earlier, destroyed fixture from being called.
    GameAbstractHandlerEvents::OnSceneUnloaded.Clear();
    GameAbstractHandlerEvents::OnSceneUnloaded += [this] {
      ++unloads;
      // Sampled during the event itself, since looking after the unload could not tell which of
      // the two came first.
      hostGoneAtUnload = !GameAbstractHandler::instance;
    };
  }
  // The hooks capture this fixture and must not stay installed once it is destroyed.
  void TearDown() override { WoodShopHostHooks::Current() = {}; }

  // Loads the scene as the house would and waits for both the host and its run, since the host can
  // exist before a level has started. Returns null when no host appeared within the limit.
  GameAbstractHandler* Launch() {
    // Subscribed again on every launch, because leaving the scene clears the handlers of this
    // event.
    GameAbstractHandlerEvents::OnSceneLoaded += [this] { ++loads; };
    GameAbstractHandlerEvents::LoadGame();
    h.RunUntil([] { return GameAbstractHandler::instance && GameAbstractHandler::instance->basegame; }, 30);
    h.RunSeconds(0.3);  // the fade has cleared
    return GameAbstractHandler::instance.Get();
  }
  bool WoodShopLoaded() { return h.GetEngine().Scenes().GetSceneByBuildIndex(3) != nullptr; }
  // At 0.4 of the height, well under the 0.8 line above which TapController ignores the pointer.
  void TapBoard() { eng::test::ClickAt(h, h.ScreenPoint(0.5f, 0.4f)); }
  // A missing button counts as hidden, and so does one whose parent is switched off.
  static bool Shown(const eng::Ref<eng::Button>& b) { return b && b->GetGameObject()->ActiveInHierarchy(); }
  std::vector<std::string> Events() {
    std::vector<std::string> names;
    for (const auto& e : AnalyticsManager::QueuedEvents()) names.push_back(e.eventName);
    return names;
  }

  eng::test::EngineHarness h;
  double income = 12.0;
  bool claimMode = true;
  bool adGrants = true;
  std::vector<double> paid;
  int unloads = 0, loads = 0;
  bool hostGoneAtUnload = false;
};

TEST_F(WoodShopHostTest, PlaysTheStepsInOrderThenStoresTheLevelAndClaimsThePieceByAd) {
  // The second level is there so that an unfinished one remains after the first is completed,
  // which IsAnyLevel is asked about further down.
  LevelDataObject::SetShared(
      {{MakeLevel("wood_level_a", {Step("a_saw", GameType::Saw), Step("a_lathe", GameType::Lathe)},
                  /*varnished=*/false),
        MakeLevel("wood_level_b", {Step("b_screw", GameType::Screwin)})}});
  eng::LogCapture cap;
  GameAbstractHandler* host = Launch();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(loads, 1);
  // With no counter stored the first level is taken and 1 is written. The default of -5 cannot be
  // mistaken for a written value.
  EXPECT_EQ(DataManager::GetInt("woodlevelindex", -5), 1);
  EXPECT_TRUE(cap.Contains("Saw : level : wood_level_a : Activity : a_saw"));
  MyGameplayScreen* hud = UISystem::GetScreen<MyGameplayScreen>();
  ASSERT_NE(hud, nullptr);
  // The object's name ends in the index of the step, so the lathe that follows is LatheRoot1.
  EXPECT_NE(eng::GameObject::Find("SawController0"), nullptr);
  EXPECT_FALSE(TapController::inputActiveDuringInit);
  EXPECT_EQ(hud->currentGameStep->GetText(), "1");
  EXPECT_EQ(hud->totalGameStep->GetText(), "/2");
  EXPECT_EQ(hud->currentGameImage->GetSprite(), host->sawSprite);
  EXPECT_FALSE(Shown(hud->nextbutton));

  // A press in the top fifth is not the activity's; a tap on the board ends step 1.
  eng::test::ClickAt(h, h.ScreenPoint(0.5f, 0.9f));
  EXPECT_FALSE(Shown(hud->nextbutton));
  TapBoard();
  EXPECT_TRUE(Shown(hud->nextbutton));
  EXPECT_TRUE(host->confi->ActiveSelf());
  EXPECT_TRUE(cap.Contains("Next Sublevel"));
  EXPECT_NE(eng::GameObject::Find("SawController0"), nullptr) << "the finished step stays on view";
  // The bar moves towards its target over time, so the text needs a moment to reach 100%.
  h.RunSeconds(2.0);
  EXPECT_EQ(hud->text->GetText(), "100%");

  // The press on this button removes the finished step and creates the next one. Its release
  // reaches the new activity, which must not take it for a tap.
  eng::test::Click(h, hud->nextbutton->GetGameObject());
  EXPECT_EQ(eng::GameObject::Find("SawController0"), nullptr);
  EXPECT_NE(eng::GameObject::Find("LatheRoot1"), nullptr);
  EXPECT_EQ(hud->currentGameStep->GetText(), "2");
  EXPECT_LT(hud->ShownProgress(), 0.1f) << "the bar starts again from 0";
  // The level's flag stays unset while a step remains.
  EXPECT_EQ(DataManager::GetInt("wood_level_a", 0), 0);

  TapBoard();
  // Two steps, two Init calls: the doubled completion report of the first step neither skipped nor
  // restarted anything.
  EXPECT_EQ(TapController::inits, 2);
  EXPECT_EQ(DataManager::GetInt("wood_level_a", 0), 1) << "stored before any choice";
  EXPECT_TRUE(LevelDataObject::Shared().levelData.levels[0].isCompleted);
  EXPECT_TRUE(LevelDataObject::Shared().IsAnyLevel());
  EXPECT_TRUE(host->lastConfi->ActiveSelf() && host->varnishConfi->ActiveSelf());
  EXPECT_FALSE(hud->IsActive());
  MyLevelCompletedScreen* done = UISystem::GetScreen<MyLevelCompletedScreen>();
  ASSERT_TRUE(done && done->IsActive());
  // The expected text comes from the currency class itself, so the check is about the amount and
  // not its formatting.
  EXPECT_EQ(done->text->GetText(), MyCurrency::IdleCurrency(1200.0).ToStringInCurrency());
  EXPECT_TRUE(Shown(done->adButton));
  EXPECT_FALSE(Shown(done->closeButton));
  EXPECT_FALSE(Shown(done->continueButton));
  // The way out without an ad is held back for about three seconds; 3.1 waits just past that.
  h.RunSeconds(3.1);
  EXPECT_TRUE(Shown(done->closeButton));

  eng::test::Click(h, done->adButton->GetGameObject());
  eng::test::Click(h, done->adButton->GetGameObject());  // a second press pays nothing more
  EXPECT_EQ(paid, std::vector<double>{1200.0});
  ASSERT_NE(GameAbstractHandlerEvents::woodObjData, nullptr);
  // The piece is kept behind a more general pointer, so the cast has to name exactly the type the
  // host stored.
  auto* piece =
      static_cast<WoodObjPlacementsData::WoodObjData*>(GameAbstractHandlerEvents::woodObjData.get());
  // The id is that of the last step, the one which produced the finished piece.
  EXPECT_EQ(piece->uniqueID, "a_lathe");
  EXPECT_TRUE(piece->changeColor);
  EXPECT_EQ(piece->color, (WoodColor{0.85f, 0.3f, 0.25f, 1.0f}));
  EXPECT_TRUE(GameAbstractHandlerEvents::isGameCompletedByPlayer);
  EXPECT_EQ(Events(), std::vector<std::string>{"ad_rewarded_shown"});
  h.RunUntil([&] { return !WoodShopLoaded(); }, 60);
  EXPECT_FALSE(WoodShopLoaded());
  EXPECT_EQ(unloads, 1);
  EXPECT_TRUE(hostGoneAtUnload);
  EXPECT_FALSE(GameAbstractHandlerEvents::OnSceneLoaded) << "cleared with the host";
}

// Each case gives the mode, the ad's answer and the button pressed, then what must follow. A free
// continue brings the piece without coin, declining brings neither but still leaves, and an ad
// that is not granted changes nothing and keeps the scene open.
TEST_F(WoodShopHostTest, LevelCompleteChoicesDecideThePieceTheCoinAndWhetherTheSceneIsLeft) {
  struct Case {
    const char* name;
    bool claim;
    bool grants;
    const char* button;
    bool piece;
    bool coin;
    bool leaves;
    std::vector<std::string> events;
  };
  const std::vector<Case> cases = {
      {"free continue", false, true, "ContinueButton", true, false, true, {}},
      {"claim no thanks", true, true, "CloseButton", false, false, true, {"woodShop_nothnx"}},
      {"claim, no ad ready", true, false, "AdButton", false, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so whatever SetUp reset for the first must be reset by hand for
    // the others.
    eng::Prefs::SetCurrent(nullptr);
    AnalyticsManager::ResetForTests();
    GameAbstractHandlerEvents::woodObjData = nullptr;
    GameAbstractHandlerEvents::isGameCompletedByPlayer = false;
    paid.clear();
    claimMode = c.claim;
    adGrants = c.grants;
    // A single step, so one tap on the board completes the whole level.
    LevelDataObject::SetShared({{MakeLevel("wood_level_one", {Step("one_saw", GameType::Saw)})}});
    ASSERT_NE(Launch(), nullptr);
    TapBoard();
    MyLevelCompletedScreen* done = UISystem::GetScreen<MyLevelCompletedScreen>();
    ASSERT_TRUE(done && done->IsActive());
    EXPECT_EQ(Shown(done->continueButton), !c.claim);
    h.RunSeconds(3.1);
    EXPECT_EQ(Shown(done->closeButton), c.claim);
    eng::GameObject* button =
        done->GetGameObject()->GetTransform()->Find(std::string("Box/") + c.button)->GetGameObject();
    eng::test::Click(h, button);
    h.RunSeconds(0.5);
    EXPECT_EQ(GameAbstractHandlerEvents::woodObjData != nullptr, c.piece);
    EXPECT_EQ(!paid.empty(), c.coin);
    EXPECT_EQ(WoodShopLoaded(), !c.leaves);
    EXPECT_EQ(GameAbstractHandlerEvents::isGameCompletedByPlayer, c.leaves);
    EXPECT_EQ(Events(), c.events);
    EXPECT_EQ(DataManager::GetInt("wood_level_one", 0), 1) << "finished whatever the choice";
    // The case without an ad stays in the scene. Left loaded, its host would satisfy Launch's wait
    // at once and the next case would run against the old level.
    if (WoodShopLoaded()) {
      h.GetEngine().Scenes().UnloadSceneAsync(3);
      h.RunFrames(3);
    }
  }
}

TEST_F(WoodShopHostTest, BackLeavesAtOnceWithTheLevelUnfinished) {
  LevelDataObject::SetShared(
      {{MakeLevel("wood_level_q", {Step("q_saw", GameType::Saw), Step("q2", GameType::Saw)})}});
  GameAbstractHandler* host = Launch();
  ASSERT_NE(host, nullptr);
  // Set to true beforehand, so that finding it false shows that leaving cleared it.
  GameAbstractHandlerEvents::isGameCompletedByPlayer = true;
  // Without the popup system nobody can be asked: back leaves.
  eng::test::Click(h, UISystem::GetScreen<MyGameplayScreen>()->backButton->GetGameObject());
  EXPECT_TRUE(host->IsLeaving());
  // The run is dropped at once, while the scene itself unloads over the following frames.
  EXPECT_EQ(host->basegame, nullptr);
  EXPECT_FALSE(GameAbstractHandlerEvents::isGameCompletedByPlayer);
  h.RunUntil([&] { return !WoodShopLoaded(); }, 60);
  EXPECT_EQ(unloads, 1);
  EXPECT_EQ(DataManager::GetInt("wood_level_q", 0), 0);
  EXPECT_EQ(GameAbstractHandlerEvents::woodObjData, nullptr);
}

TEST_F(WoodShopHostTest, APressOnTheInterfaceOverTheActivityIsNotTheActivitys) {
  // Two steps, so that a tap which gets through shows the next button; with a single step it would
  // open the level-completed screen instead.
  LevelDataObject::SetShared(
      {{MakeLevel("wood_level_u", {Step("u_saw", GameType::Saw), Step("u2", GameType::Saw)})}});
  ASSERT_NE(Launch(), nullptr);
  MyGameplayScreen* hud = UISystem::GetScreen<MyGameplayScreen>();
  // A panel over the board, as a popup's backdrop lies over it.
  eng::GameObject* canvas = eng::CreateCanvas("OverCanvas", 100);
  // Stretched over the whole canvas at a high order, the panel also covers the point that TapBoard
  // presses.
  eng::RectTransform* panel = eng::CreateUiObject("Backdrop", canvas->GetTransform());
  eng::StretchToParent(panel);
  panel->GetGameObject()->AddComponent<eng::Image>();
  h.RunFrames(1);
  TapBoard();
  EXPECT_FALSE(Shown(hud->nextbutton)) << "the tap was the panel's";
  eng::Destroy(canvas);
  // Gives the destruction a frame to take effect before the same tap is tried again.
  h.RunFrames(1);
  TapBoard();
  EXPECT_TRUE(Shown(hud->nextbutton));
}

TEST_F(WoodShopHostTest, TheDormantGameOverPanelResetsTheCountersAndTellsTheRun) {
  LevelDataObject::SetShared({{MakeLevel("wood_level_p", {Step("p_screw", GameType::Screwin)})}});
  ASSERT_NE(Launch(), nullptr);
  BaseGameManager* run = GameAbstractHandler::instance->basegame.get();
  auto* panel = eng::FindObjectOfType<GameOverPanel>(true);
  ASSERT_TRUE(run && panel);

  // Static counters, set to values a fresh run would not have so that the reset is visible. The
  // cutting number goes back to 1, the other two to 0.
  ScrewinController::currentDrill = 2;
  SawController::currentCuttingPart = 3;
  SawController::currentCuttingNumber = 4;
  panel->OnAdFail();
  EXPECT_EQ(ScrewinController::currentDrill, 0);
  EXPECT_EQ(SawController::currentCuttingPart, 0);
  EXPECT_EQ(SawController::currentCuttingNumber, 1);

  ScrewinController::currentDrill = 2;
  panel->OnAdSuccess();
  EXPECT_TRUE(run->isContinue);
  EXPECT_EQ(ScrewinController::currentDrill, 0) << "a screw-in run starts its screws over";
  // Declining withdraws the continue that the successful ad had just granted.
  panel->OnClickNoThanks();
  EXPECT_FALSE(run->isContinue);
}

TEST_F(WoodShopHostTest, NextLevelTakesTheCounterModuloTheUnfinishedLevels) {
  struct Case {
    std::vector<bool> finished;
    int counter;
    const char* expected;  // nullptr: none
  };
  // The counter picks among the unfinished levels only. 7 mod 3 is 1, the second of three; 5 mod 1
  // is 0, the only one left; 1 mod 2 is 1, the second of levels 0 and 2. A counter of -1 wraps to
  // the last level, where a plain C++ remainder would give a negative index. With none left the
  // result is null.
  const std::vector<Case> cases = {
      {{false, false, false}, 7, "wood_level_1"}, {{true, false, true}, 5, "wood_level_1"},
      {{false, true, false}, 1, "wood_level_2"},  {{false, false, false}, -1, "wood_level_2"},
      {{true, true, true}, 4, nullptr},
  };
  eng::GameObject* o = eng::GameObject::Create("Host");
  auto* host = o->AddComponent<GameAbstractHandler>();
  for (const Case& c : cases) {
    LevelData data;
    for (std::size_t i = 0; i < c.finished.size(); ++i) {
      data.levels.push_back(
          MakeLevel("wood_level_" + std::to_string(i), {Step("s" + std::to_string(i), GameType::Saw)}));
      data.levels.back().isCompleted = c.finished[i];
    }
    LevelDataObject catalogue;
    catalogue.levelData = data;
    // The host keeps a plain pointer to a catalogue that lives for one pass of the loop, and the
    // returned level points into it as well.
    host->levelDataObject = &catalogue;
    DataManager::SetInt("woodlevelindex", c.counter);
    Level* got = host->GetNextLevel();
    EXPECT_EQ(got ? got->uniqueID : std::string("none"), c.expected ? c.expected : "none");
    // The counter moves on by one even when no level was found: 4 becomes 5 in the last case.
    EXPECT_EQ(DataManager::GetInt("woodlevelindex", 0), c.counter + 1);
    // Cleared before the catalogue goes out of scope, so the host never holds a dangling pointer.
    host->levelDataObject = nullptr;
  }
}

}  // namespace
