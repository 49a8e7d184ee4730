#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "chores/host/chores_game_handler.h"
#include "chores/host/chores_host_hooks.h"
#include "chores/pairs/match_socks_sys.h"
#include "chores/pairs/played_sets.h"
#include "chores/pairs/sock_controller.h"
#include "chores/pairs/sock_game_manager.h"
#include "core/data/data_manager.h"
#include "platform/log/log.h"
#include "platform/physics/world_pointer.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/event_system.h"
#include "scenes/chores/chores_scene.h"
#include "scenes/chores/pairs_sandwich_templates.h"
#include "tests/support/engine_harness.h"
#include "ui/effects/attention_loops.h"

namespace {

TEST(PlayedSetsTest, ReadsAndWritesTheHistoryText) {
  struct Case {
    const char* text;
    std::vector<int> read;
  };
  const Case cases[] = {{"2,0", {2, 0}}, {"", {}}, {",1,,2,", {1, 2}}, {"1,x,7,-1,2", {1, 2}}};
  for (const Case& c : cases) EXPECT_EQ(PlayedSets::Parse(c.text), c.read) << c.text;
  EXPECT_EQ(PlayedSets::Format({2, 0}), "2,0");
  EXPECT_EQ(PlayedSets::Format({}), "");
  eng::LogCapture cap;
  PlayedSets::Parse("0,banana");
  EXPECT_TRUE(cap.Contains("banana"));
}

class PairsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::SetCurrent(nullptr);
    ChoresHostHooks::Current() = {};
    ChoresHostHooks::Current().playHaptic = [this](int) { ++haptics; };
    ChoreAbstractClass::IsSoundOn = true;
    eng::InstallWorldPointerEvents(*eng::EventSystem::Current());
  }

  // The chore alone, without the host (its progress reports are dropped).
  void MakeChore() {
    chore = eng::InstantiateAs<matchSocksSys>(ChoresScene::MatchSocksTemplate());
    game = SockGameManager::Instance.Get();
    ASSERT_NE(game, nullptr);
    h.RunFrames(1);
  }

  // The chore through the host, as the house launches it.
  void LaunchChore() {
    auto& scenes = h.GetEngine().Scenes();
    scenes.RegisterScene(0, "House", [](eng::Scene&) { eng::GameObject::Create("HouseThing"); });
    ChoresScene::Register(scenes);
    scenes.LoadSceneNow(0);
    ChoresGameHandlerEvents::LoadGame(ChoresGameType::Chore_MatchSocks);
    ASSERT_TRUE(h.RunUntil([&] { return (host = ChoresGameHandler::Live()) && host->game; }, 30));
    chore = dynamic_cast<matchSocksSys*>(host->game.Get());
    ASSERT_NE(chore, nullptr);
    game = SockGameManager::Instance.Get();
    ASSERT_NE(game, nullptr);
    h.RunFrames(1);
  }

  // Every item of the game on a grid, so a press lands on the one meant.
  void Spread() {
    std::vector<SockController*> items;
    for (auto& s : game->socks) items.push_back(s.Get());
    for (auto& o : game->socklist) items.push_back(o->GetComponent<SockController>());
    int i = 0;
    for (SockController* s : items) {
      if (!s->GetGameObject()->ActiveSelf()) continue;
      s->GetTransform()->SetPosition(
          {-1.6f + 1.05f * static_cast<float>(i % 4), 0.0f, -3.4f + 1.0f * static_cast<float>(i / 4)});
      ++i;
    }
  }

  glm::vec2 Screen(glm::vec3 world) const {
    const glm::vec3 s = game->myCam->WorldToScreenPoint(world);
    return {s.x, s.y};
  }

  // Press on the item, drag to `to` (world, on the floor) over a few frames, release.
  void Drag(SockController* item, glm::vec3 to, bool release = true) {
    h.Press(Screen(item->GetTransform()->GetPosition()));
    h.RunFrames(1);
    h.DragTo(Screen(to), 6);
    if (!release) return;
    h.Release();
    h.RunFrames(1);
  }

  glm::vec3 Circle() const { return game->circle->GetPosition(); }
  static SockController* Partner(SockController* s) { return s->target.Get(); }

  eng::test::EngineHarness h;
  ChoresGameHandler* host = nullptr;
  matchSocksSys* chore = nullptr;
  SockGameManager* game = nullptr;
  int haptics = 0;
};

TEST_F(PairsTest, SetsRepeatOnlyAfterAllThreeWerePlayed) {
  MakeChore();  // the first one is the guided game
  EXPECT_EQ(game->socks, game->allSocks);
  EXPECT_EQ(DataManager::GetString(SockGameManager::kPlayedKey), "0");
  EXPECT_FALSE(game->socks.back()->GetGameObject()->ActiveSelf());

  SockGameManager::SetSockTutorial(1);
  std::vector<int> sets;
  for (int i = 0; i < 2; ++i) {
    chore->view->SetActive(false);
    chore->view->SetActive(true);
    sets.push_back(game->socks == game->allGloves ? 1 : game->socks == game->allShoes ? 2 : 0);
    EXPECT_EQ(game->isShoeGame, sets.back() == 2);
  }
  std::sort(sets.begin(), sets.end());
  EXPECT_EQ(sets, (std::vector<int>{1, 2}));
  EXPECT_EQ(SockGameManager::AlreadyPlayedIndex().size(), 3u);

  chore->view->SetActive(false);
  chore->view->SetActive(true);
  EXPECT_EQ(SockGameManager::AlreadyPlayedIndex().size(), 1u);  // emptied, then one drawn
  // Every template of a set is out with a partner copy of the same name.
  ASSERT_EQ(game->socklist.size(), game->socks.size());
  for (std::size_t i = 0; i < game->socks.size(); ++i) {
    EXPECT_TRUE(game->socks[i]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(game->socklist[i]->GetName(), game->socks[i]->GetName());
    EXPECT_EQ(Partner(game->socks[i].Get())->GetGameObject(), game->socklist[i].Get());
  }
}

TEST_F(PairsTest, ShoeGameDropsGatesAndMirroredPairs) {
  SockGameManager::SetSockTutorial(1);
  DataManager::SetString(SockGameManager::kPlayedKey, "0,1");
  MakeChore();
  ASSERT_TRUE(game->isShoeGame);
  Spread();
  SockController* a = game->socks[0].Get();
  SockController* b = game->socks[1].Get();

  // Dragging into the top 22 % or the bottom 15 % of the screen leaves the item where it was.
  const glm::vec3 origin = a->GetTransform()->GetPosition();
  for (float fy : {0.9f, 0.1f}) {
    const glm::vec3 home = a->GetTransform()->GetPosition();
    h.Press(Screen(home));
    h.RunFrames(1);
    EXPECT_FLOAT_EQ(a->GetTransform()->GetPosition().y, SockController::kLiftHeight);
    h.DragTo(Screen(home + glm::vec3(0.3f, 0.0f, 0.0f)), 2);
    const glm::vec3 held = a->GetTransform()->GetPosition();
    EXPECT_NEAR(held.x, home.x + 0.3f, 1e-4f);
    h.MoveTo(h.ScreenPoint(0.5f, fy));
    h.RunFrames(2);
    EXPECT_EQ(a->GetTransform()->GetPosition(), held) << fy;
    h.Release();
    h.RunFrames(1);
  }
  a->GetTransform()->SetPosition(origin);  // clear of its neighbours again

  // Drops by floor distance from the circle: near enough snaps while dragged; within 1.0 lands.
  struct Case {
    float dx;
    bool snaps, lands;
  };
  for (const Case c : {Case{0.4f, true, true}, Case{0.9f, false, true}, Case{1.1f, false, false}}) {
    const glm::vec3 home = a->GetTransform()->GetPosition();
    Drag(a, Circle() + glm::vec3(c.dx, 0.0f, 0.0f), false);
    const glm::vec3 held = a->GetTransform()->GetPosition();
    EXPECT_EQ(held.x == Circle().x, c.snaps) << c.dx;
    h.Release();
    h.RunFrames(1);
    EXPECT_EQ(game->sock1 == a, c.lands) << c.dx;
    EXPECT_EQ(game->currentSock, c.lands ? a->GetName() : "") << c.dx;
    h.RunSeconds(0.6);
    if (c.lands) Drag(a, home);  // taking it back frees the circle
    EXPECT_TRUE(game->currentSock.empty());
  }

  // A wrong shoe goes back to where it was lifted, with the fail sound and one haptic.
  Drag(a, Circle());
  h.RunSeconds(0.6);
  ASSERT_EQ(game->sock1, a);
  const glm::vec3 bHome = b->GetTransform()->GetPosition();
  haptics = 0;
  Drag(b, Circle());
  EXPECT_TRUE(game->myAudioFail->IsPlaying());
  EXPECT_EQ(haptics, 1);
  h.RunSeconds(0.6);
  EXPECT_NEAR(glm::distance(b->GetTransform()->GetPosition(), bHome + glm::vec3(0.0f, 0.5f, 0.0f)), 0.0f,
              1e-4f);

  // The partner: the pair sits either side of the centre, the mirrored copy on the negative side.
  SockController* mate = Partner(a);
  ASSERT_LT(mate->GetTransform()->GetLocalScale().x, 0.0f);
  Drag(mate, Circle());
  EXPECT_EQ(game->complete, 1);
  EXPECT_TRUE(game->currentSock.empty());
  h.RunSeconds(0.5);
  EXPECT_NEAR(a->GetTransform()->GetPosition().x, Circle().x + 0.45f, 1e-4f);
  EXPECT_NEAR(mate->GetTransform()->GetPosition().x, Circle().x - 0.45f, 1e-4f);
  h.RunSeconds(2.6);
  EXPECT_FALSE(a->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(mate->GetGameObject()->ActiveSelf());
}

TEST_F(PairsTest, GuidedGamePlayedToCompletionWithTheMouse) {
  LaunchChore();
  EXPECT_FLOAT_EQ(host->progressRequiredToCompleteLevel, 0.95f);
  Spread();
  h.RunSeconds(0.6);
  EXPECT_TRUE(game->HandTutorial->ActiveSelf());
  // The first tutorial item pulses (after its two-second rest); its partner waits its turn.
  auto pump = [](const eng::Ref<SockController>& s) { return s->GetGameObject()->GetComponent<PumpMe>(); };
  EXPECT_TRUE(pump(game->ts1)->IsEnabled());
  EXPECT_FALSE(pump(game->ts2)->IsEnabled());
  h.RunSeconds(1.7);
  EXPECT_GT(game->ts1->GetTransform()->GetLocalScale().x, SockController::kRestScale);

  // Only the tutorial pair reacts until it has been matched.
  SockController* first = game->socks[0].Get();
  const glm::vec3 firstHome = first->GetTransform()->GetPosition();
  Drag(first, Circle());
  EXPECT_LT(glm::distance(first->GetTransform()->GetPosition(), firstHome), 1e-5f);
  EXPECT_TRUE(game->currentSock.empty());

  Drag(game->ts1.Get(), Circle(), false);
  EXPECT_FALSE(pump(game->ts1)->IsEnabled());  // no pulse while it is dragged
  h.Release();
  h.RunFrames(1);
  EXPECT_TRUE(pump(game->ts1)->IsEnabled());
  EXPECT_TRUE(pump(game->ts2)->IsEnabled());
  EXPECT_EQ(game->sock1, game->ts1.Get());
  EXPECT_FALSE(game->HandTutorial->ActiveSelf());
  h.RunSeconds(0.6);
  Drag(game->ts2.Get(), Circle());
  EXPECT_FLOAT_EQ(host->tempProgress, 0.25f);
  EXPECT_FALSE(pump(game->ts1)->IsEnabled());  // matched: both done pulsing
  EXPECT_FALSE(pump(game->ts2)->IsEnabled());
  h.RunSeconds(3.1);
  EXPECT_EQ(SockGameManager::SockTutorial(), 1);
  EXPECT_FALSE(game->IsTutorial);

  // The three sock pairs left.
  for (int i = 0; i < 3; ++i) {
    SockController* s = game->socks[static_cast<std::size_t>(i)].Get();
    Drag(s, Circle());
    h.RunSeconds(0.6);
    Drag(Partner(s), Circle());
    h.RunSeconds(0.6);
  }
  EXPECT_EQ(game->complete, 4);
  EXPECT_FLOAT_EQ(host->tempProgress, 1.0f);
  ASSERT_TRUE(h.RunUntil([&] { return host->isLevelCompleted; }, 120));
}

}  // namespace
