// The hand-off of the house to the chores and wood-shop hosts and back. The hosts load their scenes over the
// house; they are reached through their hand-over statics, and while a host is not part of the build its
// launch does nothing.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "core/data/saturating.h"
#include "chores/host/chores_game_handler_events.h"
#include "core/game/game_manager.h"
#include "core/util/game_utility.h"
#include "platform/log/log.h"
#include "platform/services/services.h"
#include "platform/time/clock.h"
#include "platform/tween/tweens.h"
#include "services/analytics/analytics_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/fade_screen.h"
#include "woodshop/host/game_abstract_handler_events.h"

using MyPopupUtility::PopupManager;

namespace {

// The cast to unsigned char is required: std::tolower has undefined behaviour for negative values,
// which a plain char can hold.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

// ================================================================== handlers on the hosts' events

void GameManager::RemoveHostHandlers() {
  // These events are static and outlive the coordinator, so its handlers must come off before it
  // goes. A delegate built afresh from the same object and method matches the one that was added.
  ChoresGameHandlerEvents::OnSceneLoaded -= eng::Delegate<>(this, &GameManager::OnMiniGameLoad);
  ChoresGameHandlerEvents::OnSceneUnloaded -= eng::Delegate<>(this, &GameManager::OnMiniGameUnload);
  GameAbstractHandlerEvents::OnSceneLoaded -= eng::Delegate<>(this, &GameManager::OnWoodGameLoad);
  GameAbstractHandlerEvents::OnSceneUnloaded -= eng::Delegate<>(this, &GameManager::OnWoodGameUnload);
}

// ================================================================== launch and return

void GameManager::BeginMiniGame() {
  IsMiniGameActive = true;
  // The count identifies the launch, so a delayed end can tell whether it still belongs to the
  // current one.
  ++miniGameLaunches_;
}

// The launch is passed by value. If launch 1 returns and launch 2 begins within the second, the
// timer compares 2 with 1 and leaves the mark set.
void GameManager::EndMiniGameLater(unsigned launch) {
  // Linked to this coordinator: never called once it is gone.
  eng::Tweens::DelayedCall(this, 1.0f, [this, launch] {
    // A later launch owns the mark now; clearing it would let the welcome-back screen open over it.
    if (miniGameLaunches_ == launch) IsMiniGameActive = false;
  });
}

// ================================================================== chores

ChoresGameType GameManager::PickChore() const {
  // Without a configuration, the order comes from a default-built MiniGamesConfig.
  const std::vector<ChoresGameType> order = gameConfig
                                                ? gameConfig->miniGamesConfig.GetChoresGameTypes()
                                                : GameConfigSystem::MiniGamesConfig{}.GetChoresGameTypes();
  // An empty order has no entry to index and would make the remainder below a division by zero, so
  // a random type is returned instead.
  if (order.empty()) {
    eng::Services::Current().CrashReporter().Log("Invalid chores game name in order");
    eng::Log::Error("Invalid chores game name in order");
    return static_cast<ChoresGameType>(eng::Random::Range(0, kChoresGameTypeCount));
  }
  const double count = static_cast<double>(gameData->totalChorseClickedCount());
  // Walks through the order and starts again at its end: with 3 entries, a count of 7 gives index
  // 1, the second entry. A negative count would give a negative remainder, which the clamp turns
  // into 0.
  const int i = static_cast<int>(std::fmod(count, static_cast<double>(order.size())));
  return order[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(order.size()) - 1))];
}

void GameManager::SwitchToChoresGame() {
  // Tested before anything changes, so a refused launch leaves no active mark and no saved state
  // behind.
  if (!ChoresGameHandlerEvents::LoadGame) {
    eng::Log::Warning("GameManager: the chores are not part of this build");
    return;
  }
  BeginMiniGame();
  gameStateData = std::make_unique<GameStateData>(gameObjectsListForHideDuringMinigames);
  // The visibility must be saved before OnMiniGameLoad hides the objects, because the return
  // restores from this record.
  gameStateData->SaveState();
  // Chosen before the click count is raised in the fade callback, so a count of 0 plays the first
  // entry of the order.
  finalminiGame = PickChore();

  // The fade finishes later, when the coordinator may already be gone; the callback therefore goes
  // through a reference.
  eng::Ref<GameManager> self(this);
  FadeIn(
      [self] {
        GameManager* gm = self.Get();
        if (!gm) return;
        if (gm->hooks.destroyAllFlyingObjects) gm->hooks.destroyAllFlyingObjects();
        const eng::Delegate<> onLoad(gm, &GameManager::OnMiniGameLoad);
        // Nothing removes this handler on return, so it is taken off before it is added; otherwise
        // a second launch would run it twice. It is in place before LoadGame so that the load
        // event cannot be missed.
        ChoresGameHandlerEvents::OnSceneLoaded -= onLoad;
        ChoresGameHandlerEvents::OnSceneLoaded += onLoad;
        // The host gets the sound setting as it stands at this launch.
        ChoresGameHandlerEvents::IsSoundOn = gm->gameSettings().IsSoundOn();
        const int count = SaturatingIncrement(gm->gameData->totalChorseClickedCount());
        gm->gameData->SetTotalChorseClickedCount(count);
        AnalyticsManager::LogCustomEvent("chores_clicked", "total", std::to_string(count));
        AnalyticsManager::LogCustomEvent("chores_game_clicked", AnalyticsManager::StringMap{});
        // Tested again because the slot could have been emptied during the fade.
        if (ChoresGameHandlerEvents::LoadGame) ChoresGameHandlerEvents::LoadGame(gm->finalminiGame);
        const eng::Delegate<> onUnload(gm, &GameManager::OnMiniGameUnload);
        ChoresGameHandlerEvents::OnSceneUnloaded -= onUnload;
        ChoresGameHandlerEvents::OnSceneUnloaded += onUnload;
      },
      0.2f);
}

void GameManager::OnMiniGameLoad() {
  if (gameStateData) gameStateData->HideAll();
  // As for the wood shop: the house's fade draws above every scene and would hide the chore (which
  // brings its own fade) and swallow its presses.
  if (FadeScreen* fade = BaseScreenManager::GetScreen<FadeScreen>()) fade->Hide();
}

void GameManager::OnMiniGameUnload() {
  // The unload handler serves one return only; the next launch adds it again.
  ChoresGameHandlerEvents::OnSceneUnloaded -= eng::Delegate<>(this, &GameManager::OnMiniGameUnload);
  PopupManager::UpdatePopupParent(popupCanvasParent.Get());
  // The stamp must be written before the refresh, since the button counts its cool-down from it.
  gameData->SetLastChorsePlayedTime(eng::Clock::Now());
  if (hooks.refreshChoresButton) hooks.refreshChoresButton();
  // Restored before the fade uncovers the house, so the hidden objects are back when it becomes
  // visible.
  if (gameStateData) gameStateData->Restore();

  eng::Ref<GameManager> self(this);
  FadeOut(
      [self, launch = miniGameLaunches_] {
        GameManager* gm = self.Get();
        if (!gm) return;
        gm->EndMiniGameLater(launch);
        // The host's flag decides between two endings: the cash effect, or an event that the
        // player came back, named after the chore in lower case.
        if (ChoresGameHandlerEvents::playCoinCollectAnimation) {
          gm->DisplayCashCollectionParticles();
        } else {
          AnalyticsManager::LogCustomEvent(
              "chores_back", "gametype",
              Lower(ChoresGameTypeName(ChoresGameHandlerEvents::currentActiveGame)));
        }
      },
      0.2f);
}

void GameManager::OnChoresGameBtnClicked() { gameData->SetLastChorsePlayedTime(eng::Clock::Now()); }

void GameManager::TestModelPlacement() {
  // Both the test piece and the placement hook must be present before the hand-over is written, so
  // a refused press leaves it as it was.
  if (!forTestOnly) {
    eng::Log::Warning("GameManager: TestModelPlacement has no test piece (forTestOnly)");
    return;
  }
  if (!hooks.placeCraftedPiece) {
    eng::Log::Warning("GameManager: no crafted-piece placement in this house; the test piece is not placed");
    return;
  }
  // The placement clears the hand-over, not this field: the button can be pressed again.
  GameAbstractHandlerEvents::woodObjData = forTestOnly;
  hooks.placeCraftedPiece();
}

// ================================================================== wood shop

void GameManager::LoadWoodGame() {
  // Follows the same course as SwitchToChoresGame: mark the launch, save the visibility, cover the
  // house, then register and load. There is no game to choose and no click count to raise.
  if (!GameAbstractHandlerEvents::LoadGame) {
    eng::Log::Warning("GameManager: the wood shop is not part of this build");
    return;
  }
  BeginMiniGame();
  gameStateData = std::make_unique<GameStateData>(gameObjectsListForHideDuringMinigames);
  gameStateData->SaveState();

  eng::Ref<GameManager> self(this);
  FadeIn(
      [self] {
        GameManager* gm = self.Get();
        if (!gm) return;
        AnalyticsManager::LogCustomEvent("wood_game_clicked", AnalyticsManager::StringMap{});
        if (gm->hooks.destroyAllFlyingObjects) gm->hooks.destroyAllFlyingObjects();
        const eng::Delegate<> onLoad(gm, &GameManager::OnWoodGameLoad);
        // Removed first for the same reason as with the chores: the load handler stays registered
        // after a return and would otherwise pile up with each launch.
        GameAbstractHandlerEvents::OnSceneLoaded -= onLoad;
        GameAbstractHandlerEvents::OnSceneLoaded += onLoad;
        GameAbstractHandlerEvents::IsSoundON = gm->gameSettings().IsSoundOn();
        if (GameAbstractHandlerEvents::LoadGame) GameAbstractHandlerEvents::LoadGame();
        const eng::Delegate<> onUnload(gm, &GameManager::OnWoodGameUnload);
        GameAbstractHandlerEvents::OnSceneUnloaded -= onUnload;
        GameAbstractHandlerEvents::OnSceneUnloaded += onUnload;
      },
      0.2f);
}

void GameManager::OnWoodGameLoad() {
  if (gameStateData) gameStateData->HideAll();
  // The house's fade draws above every scene; left covering, it would hide the wood shop (which brings
  // its own fade) and swallow every press on it. The return's uncovering then has nothing to show.
  if (FadeScreen* fade = BaseScreenManager::GetScreen<FadeScreen>()) fade->Hide();
}

void GameManager::OnWoodGameUnload() {
  eng::Log::Info("OnWoodGameUnload");
  GameAbstractHandlerEvents::OnSceneUnloaded -= eng::Delegate<>(this, &GameManager::OnWoodGameUnload);
  // A house without this hook counts as having levels left, so its button is not disabled.
  const bool anyLevel = !hooks.isAnyWoodLevelRemaining || hooks.isAnyWoodLevelRemaining();
  eng::Log::Info("IsAnyLevelRemainingDataUpdate : {0}", anyLevel ? "True" : "False");
  // The button is only ever disabled here; a remaining level does not enable it again.
  if (!anyLevel && hooks.setWoodButtonDisabled) hooks.setWoodButtonDisabled(true);
  gameData->SetLastWoodCutterPlayedTime(eng::Clock::Now());
  PopupManager::UpdatePopupParent(popupCanvasParent.Get());
  // The popup parent and the hidden objects are put back before the fade begins to uncover the
  // house.
  if (gameStateData) gameStateData->Restore();

  eng::Ref<GameManager> self(this);
  FadeOut(
      [self, launch = miniGameLaunches_] {
        GameManager* gm = self.Get();
        if (!gm) return;
        gm->EndMiniGameLater(launch);
        // Three endings are possible. Leaving early logs only the way back; finishing without a
        // piece logs the play and stops there; finishing with a piece also runs the cash effect
        // and asks for the placement.
        if (!GameAbstractHandlerEvents::isGameCompletedByPlayer) {
          AnalyticsManager::LogCustomEvent("wood_game_back", AnalyticsManager::StringMap{});
          return;
        }
        AnalyticsManager::LogCustomEvent("wood_game_played", AnalyticsManager::StringMap{});
        // Tested before the effect and the hook, so neither runs without a piece to place.
        if (!GameAbstractHandlerEvents::woodObjData) {
          eng::Log::Info("GameAbstractHandler.woodObjData == null");
          return;
        }
        gm->DisplayCashCollectionParticles();
        if (gm->hooks.placeCraftedPiece) {
          gm->hooks.placeCraftedPiece();
        } else {
          eng::Log::Warning("GameManager: no crafted-piece placement in this house; the piece is not placed");
        }
      },
      0.2f);
}
