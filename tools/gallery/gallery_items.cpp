/*
 * Builds the list of gallery pictures, each a closure that brings a running session to one state
 * and reports whether it got there. The factories before the list (RoomAt, Opened, Bubble, Chore,
 * WoodShop) go through House(), which resets progress and currencies, reloads the house and lets
 * it settle; only then do they open a screen or start a game. A missing object ends the closure
 * with false rather than a null dereference. The closures run after GalleryItems() has returned,
 * so they capture by value. The loading item skips House() and has to stay at the end.
 */
#include "tools/gallery/gallery_items.h"

#include <fmt/format.h>

#include "chores/bulb/change_bulb_game.h"
#include "chores/host/chores_game_handler.h"
#include "chores/host/chores_game_handler_events.h"
#include "core/currency/idle_currency.h"
#include "core/data/game_data.h"
#include "core/game/game_manager.h"
#include "core/game/game_values.h"
#include "house/data/home_element.h"
#include "house/data/room_element.h"
#include "house/rows/element_view_base_controller.h"
#include "platform/log/log.h"
#include "platform/scene/destroy.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/time/clock.h"
#include "platform/ui/scroll_rect.h"
#include "scenes/loading/loading_scene_builder.h"
#include "tools/gallery/game_session.h"
#include "ui/bubbles/virus_behaviour.h"
#include "ui/bubbles/virus_manager.h"
#include "ui/hud/gameplay_screen.h"
#include "ui/popups/popup_extensions.h"
#include "ui/screens/base_screen_manager.h"
#include "ui/timetravel/time_travel_screen.h"
#include "ui/trivia/trivia_screen.h"
#include "ui/tutorial/tutorial_manager.h"
#include "woodshop/catalog/level_data_object.h"
#include "woodshop/host/game_abstract_handler.h"

namespace {

using Show = std::function<bool(GameSession&)>;
using Steps = TutorialManager::TutorialSteps;

// ---------------------------------------------------------------- the saved game an item starts from

struct Save {
  // The three amounts are applied after the house has reloaded, while the tutorial fields and the
  // callback take effect before it.
  double cash = 1e6;
  float diamonds = 50.0f;
  float keys = 3.0f;
  bool tutorialDone = true;
  Steps step = Steps::END_6;
  // Runs after the made counts are zeroed and before the reload; may be empty.
  std::function<void(HomeElement&)> home;
};

// Null while the list of homes is empty. Fetch it again after a reload instead of keeping the
// pointer, as RoomAt does.
HomeElement* Home() {
  return GameValues::finalHomeElements.empty() ? nullptr : &GameValues::finalHomeElements.front();
}

// Writes the saved game, then loads the house over it.
bool House(GameSession& s, const Save& save = {}) {
  TutorialManager::SetIsTutorialFinished(save.tutorialDone);
  TutorialManager::SetCurrentTutorialStep(save.step);
  if (HomeElement* home = Home()) {
    // Clears what an earlier item built, so a room shown complete does not carry over into the
    // next picture. Unlock flags are not touched here, and the list has the popups that look for a
    // locked room ahead of the room items, which unlock theirs.
    for (RoomElement& room : home->Rooms)
      for (const Element& e : room.Elements) e.SetCurrentElementsMade(0);
    // Has to follow the zeroing, or the counts it sets would be wiped.
    if (save.home) save.home(*home);
  }
  if (!s.ReloadHouse()) return false;
  // Fetched only after the reload, so the amounts go to the manager of the house now on screen and
  // replace whatever the load put there.
  GameManager* gm = GameManager::Instance();
  gm->gameData->SetCurrentUnits(MyCurrency::IdleCurrency(save.cash));
  gm->gameData->SetCurrentDiamonds(save.diamonds);
  gm->gameData->SetCurrentKeys(save.keys);
  s.Seconds(1.5);
  return true;
}

GameplayScreen* Hud() { return BaseScreenManager::GetScreen<GameplayScreen>(); }

// Null without a home; callers also treat a room that is not found as an unreached state.
RoomElement* FindRoom(RoomID id) {
  HomeElement* home = Home();
  return home ? home->FindRoom(id) : nullptr;
}

// Null without a game manager. Callers check the result before handing the row to a popup that
// takes it by reference.
ElementViewBaseController* Row(ElementID id) {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->GetController(id) : nullptr;
}

// Shows `room` with every element at `share` of its units (0 empty, 1 complete), its element list
// scrolled to `listPosition` (1 the top, 0 the end).
Show RoomAt(RoomID id, float share, float listPosition = 1.0f) {
  // Only plain values are captured. The Save is built on each run and lives until House() returns,
  // which is as long as its callback is needed.
  return [id, share, listPosition](GameSession& s) {
    Save save;
    save.home = [id, share](HomeElement& home) {
      RoomElement* room = home.FindRoom(id);
      if (!room) return;
      // Without this, SelectRoom below would bring up the unlock question instead of the room.
      room->SetIsRoomUnlocked(1);
      // The cast truncates, so adding 0.5 rounds to the nearest unit: a limit of 5 at share 0.5
      // gives 2.5 + 0.5 = 3, and at share 0 gives 0. Other rooms stay at the zero House() gave
      // them.
      for (const Element& e : room->Elements)
        e.SetCurrentElementsMade(static_cast<int>(static_cast<float>(e.MaxLimit) * share + 0.5f));
    };
    if (!House(s, save)) return false;
    // Looked up again because the pointer used in the callback dates from before the reload.
    RoomElement* room = FindRoom(id);
    if (!room) return false;
    // The exterior is not selected; its picture keeps the view the reload leaves.
    if (id != RoomID::Exterior) GameManager::Instance()->SelectRoom(*room);
    s.Seconds(3.0);
    // At 1 the list is left where it opens, so a missing list fails the item only when scrolling
    // is asked for.
    if (listPosition < 1.0f) {
      eng::GameObject* list = eng::GameObject::Find("HouseCanvas/ElementList");
      auto* scroll = list ? list->GetComponent<eng::ScrollRect>() : nullptr;
      if (!scroll) return false;
      scroll->SetVerticalNormalizedPosition(listPosition);
      // Leftover scroll velocity would carry the list away from the position just set during the
      // wait that follows.
      scroll->SetVelocity(glm::vec2(0.0f));
      s.Seconds(0.5);
    }
    return true;
  };
}

// Loads the house with `save`, calls `open` once, then lets the session run for `settle` seconds,
// which fixes the moment of the picture. If the load or `open` fails, the item fails without the
// wait.
Show Opened(std::function<bool()> open, double settle = 1.5, Save save = {}) {
  return [open = std::move(open), settle, save](GameSession& s) {
    if (!House(s, save) || !open()) return false;
    s.Seconds(settle);
    return true;
  };
}

// Spawns the bubble and clicks it at once, so the picture shows what the click opens. Only the
// pointer is captured, so `id` must outlive the item list; callers pass constants of VirusManager.
Show Bubble(const char* id) {
  return Opened([id] {
    auto* bubbles = eng::FindObjectOfType<VirusManager>();
    if (!bubbles) return false;
    VirusBehaviour* bubble = bubbles->Spawn(id);
    if (!bubble) return false;
    bubbles->OnClickOnVirus(bubble);
    return true;
  });
}

// ---------------------------------------------------------------- mini-games

Show Chore(ChoresGameType type, bool reward) {
  // The game picks the chore itself, so the load handler is replaced for the length of the switch
  // by one that ignores that pick and passes on `type`. With `reward`, the chore is then pushed to
  // full progress.
  return [type, reward](GameSession& s) {
    if (!House(s)) return false;
    // A copy is needed both for the replacement to call and for restoring the handler afterwards.
    // An empty handler could load nothing, so the item gives up before changing it.
    auto original = ChoresGameHandlerEvents::LoadGame;
    if (!original) return false;
    ChoresGameHandlerEvents::LoadGame = [original, type](ChoresGameType) { original(type); };
    GameManager::Instance()->SwitchToChoresGame();
    s.Seconds(3.0);
    // Restored after the wait, so a load requested during it still gets `type`, and before any
    // return. If it stayed in place, the next chore would wrap this wrapper, and the inner one
    // would load this chore again whatever type the next item asked for.
    ChoresGameHandlerEvents::LoadGame = original;
    ChoresGameHandler* host = ChoresGameHandler::Live();
    if (!host) return false;
    if (reward) {
      // Full progress stands in for playing the chore; the longer wait lets the reward popup come
      // up.
      host->tempProgress = 1.0f;
      s.Seconds(4.5);
    }
    return true;
  };
}

// `then` gets the live host and decides the result. It does its own waiting, since nothing runs
// after it.
Show WoodShop(std::function<bool(GameAbstractHandler&, GameSession&)> then) {
  return [then = std::move(then)](GameSession& s) {
    if (!House(s)) return false;
    GameManager::Instance()->LoadWoodGame();
    s.Seconds(3.0);
    GameAbstractHandler* host = GameAbstractHandler::instance.Get();
    if (!host) return false;
    return then(*host, s);
  };
}

std::string Lower(std::string s) {
  // std::tolower is undefined for negative values, which a plain char can hold, hence the cast to
  // unsigned char.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// The order here is the order of running and of the index page, which starts a heading whenever
// the group changes, so items of one group belong together. Ids must be unique, because they
// become file names.
std::vector<GalleryItem> GalleryItems() {
  std::vector<GalleryItem> items;
  auto add = [&](std::string id, std::string group, std::string caption, Show show) {
    items.push_back({std::move(id), std::move(group), std::move(caption), std::move(show)});
  };

  // ---- the house and its HUD
  add("house_whole", "House", "The whole-house view with the HUD", [](GameSession& s) { return House(s); });
  {
    Save big;
    // Still below the largest double, about 1.8e308.
    big.cash = 9.99e305;
    // Below 2^24 = 16777216, so a float holds this count exactly.
    big.diamonds = 12345678.0f;
    big.keys = 99999.0f;
    // The opening step does nothing: the amounts in the save are the whole point of this item.
    add("house_large_counts", "House", "The HUD with its largest counts (cash, 12345678 diamonds, keys)",
        Opened([] { return true; }, 1.5, big));
  }
  for (auto [step, name, caption] :
       {std::tuple{Steps::SELECT_ROOM_0, "tutorial_1", "Tutorial: select the bedroom"},
        std::tuple{Steps::TAP_ON_WALL, "tutorial_2", "Tutorial: build the wall"},
        std::tuple{Steps::TAP_ON_FLOOR, "tutorial_3", "Tutorial: lay the floor"}}) {
    Save save;
    save.tutorialDone = false;
    save.step = step;
    save.cash = 5000.0;
    add(name, "House", caption, [save, step](GameSession& s) {
      if (!House(s, save)) return false;
      // The first step asks the player to pick a room, so none is selected for it; the wall and
      // floor steps need the bedroom open.
      if (step != Steps::SELECT_ROOM_0)
        if (RoomElement* bedroom = FindRoom(RoomID::BedRoom)) GameManager::Instance()->SelectRoom(*bedroom);
      s.Seconds(2.5);
      return true;
    });
  }

  // ---- screens
  add("screen_store", "Screens", "Store", Opened([] {
        // The guard avoids a click on a missing HUD, and the return value then fails the item. The
        // other HUD buttons below follow the same pattern.
        if (GameplayScreen* hud = Hud()) hud->OnStoreBtnClicked();
        return Hud() != nullptr;
      }));
  add("screen_settings", "Screens", "Settings", Opened([] {
        if (GameplayScreen* hud = Hud()) hud->OnSettingBtnClicked();
        return Hud() != nullptr;
      }));
  add("screen_time_travel", "Screens", "Time travel in progress", Opened([] {
        TimeTravelScreen* screen = BaseScreenManager::GetScreen<TimeTravelScreen>();
        if (!screen) return false;
        screen->Display("1.25M", 7200, nullptr);
        return true;
      }));
  add("screen_welcome_back", "Screens", "Welcome back with away earnings", Opened([] {
        GameManager* gm = GameManager::Instance();
        // Both inputs must be in place before the screen is displayed. An hour away at 1500 per
        // second is 1500 x 3600 = 5.4 million, before any limit or share the game applies.
        gm->gameData->SetCurrentUnitsGeneratedPerSecond(MyCurrency::IdleCurrency(1500.0));
        gm->gameData->SetOfflineTime(eng::Clock::Now().AddSeconds(-3600.0));
        gm->DisplayOfflineScreen();
        return true;
      }));
  add("screen_trivia", "Screens", "Trivia question", Opened([] {
        GameManager::Instance()->DisplayTriviaPopup();
        return true;
      }));
  add("screen_trivia_reward", "Screens", "Trivia reward", Opened([] {
        GameManager::Instance()->DisplayTriviaPopup();
        // The reward is a part of the trivia screen, so the question popup has to be opened first.
        auto* trivia = eng::FindObjectOfType<TriviaScreen>();
        if (!trivia) return false;
        trivia->DisplayRewardScreen();
        return true;
      }));
  add("screen_developer_menu", "Screens", "Developer menu", Opened([] {
        if (GameplayScreen* hud = Hud()) hud->DisplayDebugMenu();
        return Hud() != nullptr;
      }));

  // ---- popups
  add("popup_not_enough_cash", "Popups", "Not enough cash",
      Opened(
          [] {
            // The popup is requested directly for this row, so it appears even though the default
            // save holds plenty of cash.
            ElementViewBaseController* row = Row(ElementID::BedRoom_Wall);
            if (!row) return false;
            GameManager::Instance()->NoCoinAvailableForAddElement(*row);
            return true;
          },
          0.6));
  add("popup_element_completed", "Popups", "Element completed", Opened([] {
        ElementViewBaseController* row = Row(ElementID::BedRoom_Wall);
        if (!row) return false;
        GameManager::Instance()->DisplayElementCompletedPopup(*row);
        return true;
      }));
  add("popup_keys", "Popups", "Keys won",
      Opened(
          [] {
            ElementViewBaseController* row = Row(ElementID::BedRoom_Wall);
            if (!row) return false;
            GameManager::DisplayKeyRewardPopup(*row);
            return true;
          },
          0.6));
  add("popup_rv_time_travel", "Popups", "Reward bubble: time travel", Bubble(VirusManager::RV_TIME_TRAVEL));
  add("popup_rv_diamonds", "Popups", "Reward bubble: free diamonds", Bubble(VirusManager::RV_FREE_DIAMONDS));
  add("popup_rv_key", "Popups", "Reward bubble: a key", Bubble(VirusManager::RV_KEY));
  {
    // Selecting the first locked room asks the unlock question, or says the keys are short.
    const auto selectLockedRoom = [] {
      // Unlocked rooms are skipped, and the item fails if no locked one is left. Both items below
      // share this lambda; the keys in their saves, 500 or 0, decide which popup comes up.
      HomeElement* home = Home();
      if (!home) return false;
      for (RoomElement& room : home->Rooms) {
        if (room.CheckForRoomUnlock()) continue;
        GameManager::Instance()->SelectRoom(room);
        return true;
      }
      return false;
    };
    Save save;
    save.keys = 500.0f;
    add("popup_room_unlock", "Popups", "Open a room with keys", Opened(selectLockedRoom, 1.5, save));
    Save none;
    none.keys = 0.0f;
    add("popup_not_enough_keys", "Popups", "Not enough keys for a room", Opened(selectLockedRoom, 0.6, none));
  }
  add("popup_cooling_down", "Popups", "Chores still cooling down", Opened([] {
        GameManager* gm = GameManager::Instance();
        // Both times are set to now before the click, so the two cooldowns have only just begun
        // when the button handler runs.
        gm->gameData->SetLastChorsePlayedTime(eng::Clock::Now());
        gm->gameData->SetLastWoodCutterPlayedTime(eng::Clock::Now());
        if (GameplayScreen* hud = Hud()) hud->OnChoresClicked();
        return Hud() != nullptr;
      }));
  add("popup_time_travel", "Popups", "Time travel offer", Opened([] {
        if (GameplayScreen* hud = Hud()) hud->OnTimeTravelBtncClicked();
        return Hud() != nullptr;
      }));
  add("popup_town", "Popups", "Whole-home progress", Opened([] {
        if (GameplayScreen* hud = Hud()) hud->OnTownBtnClicked();
        return Hud() != nullptr;
      }));
  add("popup_catalog", "Popups", "Version catalogue", Opened([] {
        HomeElement* home = Home();
        if (!home) return false;
        // Looks for the first element with at least two versions, since one alone offers no
        // choice. An element without a row is passed over and the search goes on.
        for (RoomElement& room : home->Rooms)
          for (Element& e : room.Elements)
            if (e.hasVersion && e.versionDatas.size() > 1)
              if (ElementViewBaseController* row = Row(e.elementID)) {
                row->OnCatalogSelectBtnClicked();
                return true;
              }
        return false;
      }));

  // ---- rooms
  for (RoomID id : {RoomID::BedRoom, RoomID::BathRoom, RoomID::DiningRoom, RoomID::StudyRoom, RoomID::Kitchen,
                    RoomID::LivingRoom, RoomID::Exterior}) {
    // Each room yields six items: three states here and three scrolled views below. Page p sits at
    // 1 - p/3, so 2/3, 1/3 and 0, and is named list_2 to list_4 because the half picture already
    // shows the top of the list.
    for (auto [share, state] :
         {std::pair{0.0f, "empty"}, std::pair{0.5f, "half"}, std::pair{1.0f, "complete"}}) {
      add(fmt::format("room_{}_{}", Lower(ToName(id)), state), "Rooms",
          fmt::format("{}, {}", ToName(id), state), RoomAt(id, share));
    }
    // The rest of the half-built room's list, a third of its length at a time.
    for (int page = 1; page <= 3; ++page)
      add(fmt::format("room_{}_list_{}", Lower(ToName(id)), page + 1), "Rooms",
          fmt::format("{}, half, the element list scrolled {}/3 down", ToName(id), page),
          RoomAt(id, 0.5f, 1.0f - static_cast<float>(page) / 3.0f));
  }

  // ---- chores
  for (size_t i = 0; i < kChoresGameTypeNames.size(); ++i) {
    // The index doubles as the enum value, so the name table must keep the order of the enum,
    // starting at zero.
    const auto type = static_cast<ChoresGameType>(i);
    const std::string name(kChoresGameTypeNames[i]);
    add(Lower(name) + "_start", "Chores", name + ": start", Chore(type, false));
    add(Lower(name) + "_reward", "Chores", name + ": reward popup", Chore(type, true));
  }

  // The shared chore HUD with its bar part way (the percentage over the fill and over the empty part).
  add("chore_progress", "Chores", "Chore_Sofa: the progress bar at 60%", [](GameSession& s) {
    // Builds the chore closure and runs it at once, reusing its load and handler swap; the bar is
    // moved only once the chore is up.
    if (!Chore(ChoresGameType::Chore_Sofa, false)(s)) return false;
    ChoresGameHandler* host = ChoresGameHandler::Live();
    if (!host) return false;
    host->tempProgress = 0.6f;
    s.Seconds(1.5);
    return true;
  });
  // The bulb's later steps: screwing the new bulb in, then pulling the wire.
  for (int step = 2; step <= 3; ++step) {
    add(fmt::format("chore_changebulb_step_{}", step), "Chores",
        fmt::format("Chore_ChangeBulb: step {}", step), [step](GameSession& s) {
          if (!Chore(ChoresGameType::Chore_ChangeBulb, false)(s)) return false;
          auto* bulb = eng::FindObjectOfType<ChangeBulbGame>();
          if (!bulb) return false;
          // Each callback moves on one step, so step 2 takes one call and step 3 takes two. The
          // wait between them lets one step finish before the next is triggered.
          for (int i = 1; i < step; ++i) {
            bulb->Callbacks();
            s.Seconds(2.5);
          }
          return true;
        });
  }

  // ---- wood shop
  add("wood_start", "Wood shop", "Wood shop: first step",
      WoodShop([](GameAbstractHandler&, GameSession&) { return true; }));
  // One step of each kind, from the first level of the catalogue that has it.
  for (auto [type, name] : {std::pair{GameType::Saw, "saw"}, std::pair{GameType::JigSaw, "jigsaw"},
                            std::pair{GameType::Lathe, "lathe"}, std::pair{GameType::Screwin, "screw_in"},
                            std::pair{GameType::Varnish, "varnish"}}) {
    add(fmt::format("wood_{}", name), "Wood shop", fmt::format("Wood shop: the {} step", name),
        WoodShop([type](GameAbstractHandler& host, GameSession& s) {
          // Searches levels and their activities in catalogue order and jumps straight to the
          // first match, without playing the steps before it. A kind that no level uses fails the
          // item.
          for (const Level& level : LevelDataObject::Shared().levelData.levels)
            for (const Activities& act : level.activityList)
              if (act.gameType == type) {
                host.NextGame(level, act);
                s.Seconds(2.5);
                return true;
              }
          return false;
        }));
  }
  add("wood_level_complete", "Wood shop", "Wood shop: level complete",
      WoodShop([](GameAbstractHandler& host, GameSession& s) {
        // Requested directly on the host, so no step has to be played first.
        host.DisplayLevelCompletedScreen();
        s.Seconds(2.0);
        return true;
      }));
  // Last: a second start leaves the start-up's kept objects (ads, analytics) twice over.
  add("loading", "Loading", "The loading screen", [](GameSession& s) {
    // Early in the load, before the house is built under it.
    s.Engine().Scenes().LoadSceneNow(kLoadingSceneIndex);
    // Kept very short, because a longer run would let the load move on towards the house.
    s.Seconds(0.05);
    return true;
  });
  return items;
}
