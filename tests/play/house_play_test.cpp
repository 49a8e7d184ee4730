// The house as a player meets it: the game started as the executable starts it, every tap a
// window event on what is drawn there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/game/game_manager.h"
#include "core/game/game_values.h"
#include "house/cameras/home_view_camera_rotation.h"
#include "house/catalog/catalog_options.h"
#include "house/characters/animated_model_view.h"
#include "house/characters/nav_mesh_manager.h"
#include "house/data/room_element.h"
#include "house/rows/element_scroll_view_item.h"
#include "house/rows/element_view_base_controller.h"
#include "platform/backends/desktop_backend.h"
#include "platform/render/camera.h"
#include "platform/scene/destroy.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/support/play/play_through.h"
#include "ui/hud/ui_manager.h"
#include "ui/tutorial/tutorial_manager.h"

namespace {

using Steps = TutorialManager::TutorialSteps;

// The shown element row whose name reads `name`.
eng::GameObject* Row(play::Player& player, const char* name) {
  eng::GameObject* label = player.FindText(name, "HouseCanvas/ElementList");
  return label ? label->GetParent() : nullptr;
}

eng::GameObject* AddButton(play::Player& player, const char* row) {
  eng::GameObject* r = Row(player, row);
  eng::Transform* b = r ? r->GetTransform()->Find("ActiveParent/AddButton") : nullptr;
  return b ? b->GetGameObject() : nullptr;
}

// The top-most shown popup, or nullptr.
eng::GameObject* TopPopup(play::Player& player) {
  eng::GameObject* canvas = player.Find("PopupCanvas");
  if (!canvas) return nullptr;
  for (auto it = canvas->Children().rbegin(); it != canvas->Children().rend(); ++it)
    if (player.Shown(it->get())) return it->get();
  return nullptr;
}

// The first shown button of the popup, or nullptr.
eng::GameObject* FirstButton(play::Player& player, eng::GameObject* popup) {
  if (!popup) return nullptr;
  for (eng::Button* b : popup->GetComponentsInChildren<eng::Button>(false))
    if (player.Shown(b->GetGameObject())) return b->GetGameObject();
  return nullptr;
}

// Answers every popup that opens with its first button, and waits out those without one.
void AnswerPopups(play::Player& player) {
  for (int i = 0; i < 40; ++i) {
    player.Wait(0.5);
    eng::GameObject* popup = TopPopup(player);
    if (!popup) return;
    if (eng::GameObject* button = FirstButton(player, popup)) {
      ASSERT_TRUE(player.Tap(button));
    }
  }
  ADD_FAILURE() << "a popup stays: " << TopPopup(player)->GetName();
}

// Drags the element list, as a player does, until the row is inside its viewport.
void ScrollToRow(play::Player& player, eng::GameObject* row) {
  eng::GameObject* viewport = player.Find("HouseCanvas/ElementList/Viewport");
  ASSERT_NE(viewport, nullptr);
  for (int attempt = 0; attempt < 12; ++attempt) {
    const glm::vec2 view = *player.Centre(viewport);
    const auto* rect = viewport->GetComponent<eng::RectTransform>();
    const float half = rect->GetScreenRect().Height() * 0.5f *
                       static_cast<float>(player.Backend().WindowSize().y) /
                       static_cast<float>(player.Backend().ScreenSize().y);
    const float y = player.Centre(row)->y;
    if (std::abs(y - view.y) < half * 0.6f) return;
    // Content follows the finger: a drag up brings rows below the viewport into it.
    const float shift = std::clamp(view.y - y, -half * 0.8f, half * 0.8f);
    player.Drag(view - glm::vec2(0.0f, shift * 0.5f), view + glm::vec2(0.0f, shift * 0.5f), 0.5);
    player.Wait(0.8);
  }
  ADD_FAILURE() << "the list never brought " << row->GetName() << " into view";
}

GameManager& Game() { return *GameManager::Instance(); }
GameData& Data() { return *Game().gameData; }

// How many analytics events of that name the game has sent, and the parameters of the last one.
int EventCount(const play::Player& player, const std::string& name, nlohmann::json* lastParams = nullptr) {
  int n = 0;
  for (const nlohmann::json& r : player.Records("kit.jsonl", "event")) {
    if (r.value("name", "") != name) continue;
    ++n;
    if (lastParams) *lastParams = r.value("params", nlohmann::json::object());
  }
  return n;
}

// The first-run tutorial from the room tap to its end, every step through the window. `shots`
// names the screenshots of its steps (none when null).
void PlayTutorial(play::Player& player, const char* shots) {
  auto shoot = [&](const char* step) {
    if (shots) player.Shoot(std::string(shots) + step);
  };
  ASSERT_TRUE(player.FindText("Tap the bedroom to start restoring it"));
  EXPECT_FALSE(player.Shown("HudCanvas/GameplayScreen/BottomBar"));
  shoot("-1-room");

  ASSERT_TRUE(player.TapWorld(player.Find("House/Home_1/BedRoom/TapTarget")));
  player.Wait(1.0);
  ASSERT_TRUE(player.FindText("Tap to fix the bedroom wall"));
  shoot("-2-wall");
  // The row the step names is in view as the list opens: no scrolling first.
  ASSERT_TRUE(player.Tap(AddButton(player, "BEDROOM WALLS")));
  AnswerPopups(player);
  player.Wait(1.0);
  ASSERT_EQ(TutorialManager::CurrentTutorialStep(), Steps::TAP_ON_FLOOR);
  shoot("-3-floor");
  for (int i = 0; i < TutorialManager::kFloorPurchases; ++i) {
    ASSERT_TRUE(player.Tap(AddButton(player, "BEDROOM FLOOR"))) << "purchase " << i;
    AnswerPopups(player);
  }
  player.Wait(1.0);
  ASSERT_TRUE(TutorialManager::IsTutorialFinished());
  EXPECT_TRUE(player.Shown("HudCanvas/GameplayScreen/BottomBar"));
  shoot("-4-end");
}

TEST(HousePlay, TheFirstRunTutorialFromTheStartingCash) {
  play::Player player;
  ASSERT_TRUE(player.StartGame());
  EXPECT_TRUE(player.CanvasesFollowDrawOrder());
  PlayTutorial(player, "house-tutorial");
  EXPECT_TRUE(player.CanvasesFollowDrawOrder());
}

// The unlocked rows of the room on show that are not complete yet, top first.
std::vector<ElementViewBaseController*> OpenRows() {
  std::vector<ElementViewBaseController*> rows;
  RoomElement* room = Game().currentSelectRoom;
  if (!room) return rows;
  for (Element& e : room->Elements) {
    ElementViewBaseController* row = e.controller.Get();
    if (row && row->Unlocked && !row->IsCompleted()) rows.push_back(row);
  }
  return rows;
}

// A row whose element comes in versions asks for one first: its "CHOOSE STYLE" opens the
// catalogue, where the first free version (else the first one) is tapped.
void ChooseStyle(play::Player& player, ElementViewBaseController& row, const char* shot) {
  eng::Transform* choose = row.scrollView->GetTransform()->Find("SelectPanel/SelectButton");
  ASSERT_TRUE(choose && player.Shown(choose->GetGameObject()));
  ASSERT_TRUE(player.Tap(choose->GetGameObject()));
  player.Wait(0.6);
  CatalogOptions* catalogue = eng::FindObjectOfType<CatalogOptions>();
  ASSERT_NE(catalogue, nullptr) << "no catalogue";
  if (shot) player.Shoot(shot);
  CateLogOptionsItem* pick = nullptr;
  for (const eng::Ref<CateLogOptionsItem>& item : catalogue->cateLogOptionsItems) {
    if (!item || !player.Shown(item->GetGameObject())) continue;
    if (!pick || (item->freeText && item->freeText->ActiveInHierarchy())) pick = item.Get();
    if (item->freeText && item->freeText->ActiveInHierarchy()) break;
  }
  ASSERT_NE(pick, nullptr);
  ASSERT_TRUE(player.Tap(pick->GetGameObject()));
  player.Wait(1.0);
  AnswerPopups(player);
  EXPECT_TRUE(row.data->versionSelected());
}

// A tap on the row's add button, the list first dragged until the row is in view (and its
// version chosen first when it asks for one).
bool BuyOnce(play::Player& player, ElementViewBaseController& row) {
  ScrollToRow(player, row.scrollView->GetGameObject());
  if (row.data->hasVersion && !row.data->versionSelected()) {
    ChooseStyle(player, row, nullptr);
    ScrollToRow(player, row.scrollView->GetGameObject());
  }
  return player.Tap(row.scrollView->addButton->GetGameObject());
}

void GoOutside(play::Player& player) {
  if (!Game().IsInsideView()) return;
  ASSERT_TRUE(player.TapText("EXTERIOR", "HudCanvas/GameplayScreen/BottomBar"));
  player.Wait(1.5);
  ASSERT_FALSE(Game().IsInsideView());
}

// Taps the multiplier until it reads `quantity`.
void ChooseQuantity(play::Player& player, int quantity) {
  for (int i = 0; i < 5 && Data().CurrentMultiplier() != quantity; ++i) {
    ASSERT_TRUE(player.Tap("HudCanvas/GameplayScreen/Sidebar/Multiplier"));
    player.Wait(0.3);
  }
  ASSERT_EQ(Data().CurrentMultiplier(), quantity);
  EXPECT_EQ(player.TextOf("HudCanvas/GameplayScreen/Sidebar/Multiplier"),
            "MAKE\n" + std::to_string(quantity));
}

TEST(HousePlay, RowsKeysEveryRoomAndTheWholeHomeProgress) {
  play::Player player;
  ASSERT_TRUE(player.StartGame());
  PlayTutorial(player, nullptr);

  // ---- out of cash: a tap buys nothing, throws no coins, and the first hint points at auto cash
  Data().SetCurrentUnits(MyCurrency::IdleCurrency(0.0));  // spent elsewhere
  player.Wait(0.5);
  {
    ElementViewBaseController* floor = OpenRows().front();
    eng::Transform* coins = floor->scrollView->coinParticlePos.Get();
    const int made = floor->data->CurrentElementsMade();
    player.Wait(3.0);  // the bursts of the tutorial's purchases are gone
    const int bursts = coins->ChildCount();
    ASSERT_TRUE(BuyOnce(player, *floor));
    EXPECT_EQ(floor->data->CurrentElementsMade(), made);
    EXPECT_EQ(coins->ChildCount(), bursts) << "a failed purchase threw the coin burst";
    player.Wait(0.3);
    EXPECT_TRUE(player.FindText("Not enough cash"));
    eng::GameObject* hand = player.Find("HudCanvas/GameplayScreen/HintHand(Clone)/Hand");
    ASSERT_NE(hand, nullptr) << "no hint hand";
    const eng::UiRect r = hand->GetComponent<eng::RectTransform>()->GetScreenRect();
    const glm::vec2 screen = player.Backend().ScreenSize();
    EXPECT_TRUE(r.min.x >= 0.0f && r.min.y >= 0.0f && r.Max().x <= screen.x && r.Max().y <= screen.y)
        << "the hint hand lies off the screen: " << r.min.x << "," << r.min.y << " .. " << r.Max().x << ","
        << r.Max().y;
    player.Shoot("house-not-enough-cash");
  }

  // A player who has saved up (not what is under test here).
  Game().AddCoin(MyCurrency::IdleCurrency(1e12));
  player.Wait(0.5);

  // ---- each per-tap quantity on the bedroom's rows
  for (int quantity : UIManager::kMultiplierCycle) {
    SCOPED_TRACE(quantity);
    ChooseQuantity(player, quantity);
    std::vector<ElementViewBaseController*> rows = OpenRows();
    ASSERT_FALSE(rows.empty());
    ElementViewBaseController* row = rows.front();
    if (row->data->hasVersion && !row->data->versionSelected()) {
      ScrollToRow(player, row->scrollView->GetGameObject());
      ChooseStyle(player, *row, "house-catalogue");
    }
    const int before = row->data->CurrentElementsMade();
    ASSERT_TRUE(BuyOnce(player, *row));
    EXPECT_EQ(row->data->CurrentElementsMade(), std::min(row->data->MaxLimit, before + quantity));
    AnswerPopups(player);
  }
  player.Shoot("house-rows-quantities");

  // ---- every bedroom element completed; their keys collected
  const float keysBefore = Data().CurrentKeys();
  for (int tap = 0; tap < 80; ++tap) {
    std::vector<ElementViewBaseController*> rows = OpenRows();
    if (rows.empty()) break;
    ASSERT_TRUE(BuyOnce(player, *rows.front()));
    AnswerPopups(player);
  }
  EXPECT_TRUE(OpenRows().empty());
  EXPECT_GT(Data().CurrentKeys(), keysBefore);
  player.Shoot("house-rows-complete");

  // ---- every locked room opened through its question
  GoOutside(player);
  float keysNeeded = 0.0f;
  for (RoomElement& room : GameValues::finalHomeElements.front().Rooms)
    if (!room.CheckForRoomUnlock()) keysNeeded += static_cast<float>(room.KeysRequiredToUnlock);
  Data().SetCurrentKeys(keysNeeded);  // saved up as well
  bool first = true;
  for (RoomElement& room : GameValues::finalHomeElements.front().Rooms) {
    if (room.CheckForRoomUnlock()) continue;
    SCOPED_TRACE(room.title);
    const float keys = Data().CurrentKeys();
    eng::Transform* plate = room.g_UnlockUI->GetTransform()->GetChild(0)->Find("BG");
    ASSERT_TRUE(player.TapWorld(plate->GetGameObject()));
    player.Wait(0.5);
    eng::GameObject* question = TopPopup(player);
    ASSERT_NE(question, nullptr);
    EXPECT_NE(player.TextOf(question).find("Do you want to unlock"), std::string::npos);
    if (first) player.Shoot("house-room-question");
    eng::GameObject* yes = player.FindText(std::to_string(room.KeysRequiredToUnlock), "PopupCanvas");
    // A double tap answers once.
    ASSERT_TRUE(first ? player.DoubleTap(yes) : player.Tap(yes));
    first = false;
    player.Wait(0.5);
    // The tap on the answer reached nothing behind the popup: no other room's question.
    EXPECT_EQ(TopPopup(player), nullptr);
    EXPECT_TRUE(room.CheckForRoomUnlock());
    EXPECT_EQ(Data().CurrentKeys(), keys - static_cast<float>(room.KeysRequiredToUnlock));
    player.Wait(1.5);
    EXPECT_TRUE(room.IsSelected);
    GoOutside(player);
  }
  player.Shoot("house-rooms-unlocked");

  // ---- the whole-home progress from the HUD
  const int sent = EventCount(player, "town_unlock_clicked");
  ASSERT_TRUE(player.Tap("HudCanvas/GameplayScreen/Sidebar/Town"));
  player.Wait(1.0);
  eng::GameObject* progress = TopPopup(player);
  ASSERT_NE(progress, nullptr) << "the whole-home progress popup does not show";
  EXPECT_NE(player.TextOf(progress->GetTransform()->Find("Body/Percent")->GetGameObject()).find('%'),
            std::string::npos);
  EXPECT_EQ(EventCount(player, "town_unlock_clicked"), sent + 1);
  player.Shoot("house-home-progress");
  ASSERT_TRUE(player.Tap(progress->GetTransform()->Find("Body/CloseButton")->GetGameObject()));
  player.Wait(0.5);
  EXPECT_EQ(TopPopup(player), nullptr);

  // ---- the characters panel (shown after enough taps) and an outside character unlocked by an ad
  eng::GameObject* panel = player.Find("HudCanvas/GameplayScreen/Characters");
  ASSERT_TRUE(player.Shown(panel)) << "no characters panel after " << EventCount(player, "element_maxed")
                                   << " completed elements";
  eng::GameObject* unlock = nullptr;
  for (eng::Button* b : panel->GetComponentsInChildren<eng::Button>(false))
    if (!unlock && player.Shown(b->GetGameObject())) unlock = b->GetGameObject();
  ASSERT_NE(unlock, nullptr);
  player.Shoot("house-characters-panel");
  NavMeshManager& walkers = *Game().navMeshManager.Get();
  const std::size_t agents = walkers.navMeshAgents.size();
  eng::Camera* houseCamera = player.Find("OuterCamera/Rig/Camera")->GetComponent<eng::Camera>();
  ASSERT_TRUE(player.Tap(unlock));
  player.Wait(0.2);
  bool spawnedUnderTheAd = false;
  ASSERT_TRUE(player.WatchAdToTheEnd([&] { spawnedUnderTheAd |= walkers.navMeshAgents.size() != agents; }));
  EXPECT_FALSE(spawnedUnderTheAd) << "the character came while the advertisement still covered the game";
  player.Wait(1.0);
  ASSERT_EQ(walkers.navMeshAgents.size(), agents + 1);
  // The same size as the characters already outside, and in the house camera's focus.
  AnimatedModelView* newcomer = walkers.navMeshAgents.back().Get();
  EXPECT_EQ(newcomer->GetTransform()->GetLocalScale(), glm::vec3(2.0f));
  EXPECT_LT(houseCamera->fieldOfView, HomeViewCameraRotation::kRestFieldOfView - 5.0f);
  nlohmann::json params;
  EXPECT_EQ(EventCount(player, "animated_model_unlocked", &params), 1);
  const std::string kind = params.value("model", "");
  EXPECT_TRUE(kind == "dogmale" || kind == "dogfamel") << kind;
  player.Shoot("house-character-unlocked");
}

// The cash the HUD's coordinator holds.
double Cash() { return Data().CurrentUnits().RealValue(); }

TEST(HousePlay, PausedAndQuitTimeIsPaidOnceByTheWelcomeBackAndTimeTravelSpendsDiamonds) {
  play::Player player;
  ASSERT_TRUE(player.StartGame());
  PlayTutorial(player, nullptr);
  player.Wait(2.0);
  ASSERT_GT(Data().CurrentUnitsGeneratedPerSecond().RealValue(), 0.0);

  // ---- ten minutes in the background: nothing runs while away
  const double atPause = Cash();
  player.Pause();
  player.Wait(3.0);  // the run loop keeps asking for frames
  EXPECT_EQ(Cash(), atPause) << "income ran on while the game was in the background";
  player.AdvanceClock(600.0);
  player.Resume();
  ASSERT_TRUE(player.WaitUntil([&] { return player.FindText("Welcome back!") != nullptr; }, 3.0))
      << "no welcome-back after ten minutes away";
  player.Shoot("house-welcome-back-after-pause");
  const double beforeCollect = Cash();
  ASSERT_TRUE(player.TapText("COLLECT"));
  player.Wait(1.5);
  EXPECT_GT(Cash(), beforeCollect);
  EXPECT_EQ(player.FindText("Welcome back!"), nullptr);

  // ---- an hour away with the game closed
  ASSERT_TRUE(player.RestartAfter(3600.0));
  ASSERT_TRUE(player.WaitUntil([&] { return player.FindText("Welcome back!") != nullptr; }, 5.0))
      << "no welcome-back after an hour away";
  player.Shoot("house-welcome-back-after-restart");
  const double beforeSecond = Cash();
  ASSERT_TRUE(player.TapText("COLLECT"));
  player.Wait(1.5);
  EXPECT_GT(Cash(), beforeSecond);

  // ---- time travel bought with diamonds
  const float diamonds = Data().CurrentDiamonds();
  const double beforeTravel = Cash();
  ASSERT_TRUE(player.TapText("TIME", "HudCanvas/GameplayScreen/BottomBar"));
  player.Wait(1.0);
  ASSERT_TRUE(player.FindText("Time Travel"));
  player.Shoot("house-time-travel-offers");
  ASSERT_TRUE(player.TapText("15"));
  player.Wait(3.0);
  player.Shoot("house-time-travel");
  if (eng::GameObject* ok = player.FindText("OK")) {
    ASSERT_TRUE(player.Tap(ok));
  }
  player.Wait(1.5);
  EXPECT_EQ(Data().CurrentDiamonds(), diamonds - 15.0f);
  EXPECT_GT(Cash(), beforeTravel);
}

TEST(HousePlay, StoreAndSettingsWithARewardedAdvertisementAndAResetAnsweredNoThenYes) {
  play::Player player;
  ASSERT_TRUE(player.StartGame());
  PlayTutorial(player, nullptr);

  // ---- the store's free diamonds: paid once the advertisement has closed
  ASSERT_TRUE(player.TapText("STORE", "HudCanvas/GameplayScreen/BottomBar"));
  player.Wait(1.0);
  ASSERT_TRUE(player.FindText("STORE", "ScreensCanvas"));
  EXPECT_TRUE(player.CanvasesFollowDrawOrder());
  player.Shoot("house-store");
  const float diamonds = Data().CurrentDiamonds();
  ASSERT_TRUE(player.TapText("FREE DIAMONDS"));
  player.Wait(0.2);
  ASSERT_TRUE(player.AdShowing());
  player.Shoot("house-store-advertisement");
  bool paidUnderTheAd = false;
  ASSERT_TRUE(player.WatchAdToTheEnd([&] { paidUnderTheAd |= Data().CurrentDiamonds() != diamonds; }));
  EXPECT_FALSE(paidUnderTheAd) << "the reward was paid while the advertisement still covered the game";
  player.Wait(0.3);
  EXPECT_EQ(Data().CurrentDiamonds(), diamonds + 5.0f);
  // Its notice shows over the store, not behind it.
  eng::GameObject* notice = player.FindText("Received 5 free diamonds");
  ASSERT_NE(notice, nullptr);
  EXPECT_NE(player.TopAt(*player.Centre(notice)).find("PopupCanvas"), std::string::npos)
      << player.TopAt(*player.Centre(notice));
  player.Shoot("house-store-reward");
  // A double tap on its "Ok" answers once (the answer counts a click).
  const int clicks = Data().totalClickCount();
  ASSERT_TRUE(player.DoubleTap(player.FindText("Ok", "PopupCanvas")));
  player.Wait(0.6);
  EXPECT_EQ(Data().totalClickCount(), clicks + 1) << "the answer ran more than once";
  EXPECT_EQ(TopPopup(player), nullptr);
  ASSERT_TRUE(player.Tap("ScreensCanvas/StoreScreen(Clone)/CloseButton"));
  player.Wait(1.0);

  // ---- settings: "Reset game" answered no, then yes
  ASSERT_TRUE(player.Tap("HudCanvas/GameplayScreen/Sidebar/Settings"));
  player.Wait(1.0);
  ASSERT_TRUE(player.FindText("SETTINGS", "ScreensCanvas"));
  player.Shoot("house-settings");
  ASSERT_TRUE(player.TapText("Reset game"));
  player.Wait(0.6);
  ASSERT_TRUE(player.FindText("Do you want to reset the whole game and start fresh?"));
  player.Shoot("house-settings-reset-question");
  ASSERT_TRUE(player.TapText("NO"));
  player.Wait(0.6);
  EXPECT_EQ(player.FindText("Do you want to reset the whole game and start fresh?"), nullptr);
  EXPECT_TRUE(player.FindText("SETTINGS", "ScreensCanvas"));
  EXPECT_TRUE(TutorialManager::IsTutorialFinished());

  ASSERT_TRUE(player.TapText("Reset game"));
  player.Wait(0.6);
  ASSERT_TRUE(player.TapText("YES"));
  // The reset scene, then the start-up chain again: a new player in a new house.
  ASSERT_TRUE(
      player.WaitUntil([&] { return player.Engine().Scenes().GetActiveScene()->GetBuildIndex() != 1; }, 5.0));
  ASSERT_TRUE(player.WaitForHouse());
  player.Wait(1.0);
  ASSERT_TRUE(player.FindText("Tap the bedroom to start restoring it"));
  EXPECT_FALSE(TutorialManager::IsTutorialFinished());
  player.Shoot("house-after-reset");
}

}  // namespace
