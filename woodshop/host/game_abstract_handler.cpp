/*
 * Runs one visit to the wood-shop scene from load to unload. Start picks a level and hands its
 * first step to NextGame, which replaces the current run; Update drives that run until it reports
 * to OnActivityComplete, which either arms the next button or records the level and opens the
 * final screen. Every way out goes through OnBackToMainGame, where leaving_ turns later clicks and
 * answers away. Results for the house are put in the GameAbstractHandlerEvents statics before
 * leaving, since those outlive the scene.
 */
#include "woodshop/host/game_abstract_handler.h"

#include <cmath>

#include "core/data/data_manager.h"
#include "platform/log/log.h"
#include "platform/render/particle_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_manager_extension.h"
#include "ui/popups/popup_extensions.h"
#include "ui/popups/popup_manager.h"
#include "woodshop/host/wood_shop_host_hooks.h"
#include "woodshop/screens/my_gameplay_screen.h"
#include "woodshop/screens/my_level_completed_screen.h"
#include "woodshop/sound/sound_controller.h"

// ---------------------------------------------------------------- statics

void GameAbstractHandler::LoadGame() {
  eng::Engine* engine = eng::Engine::Current();
  if (!engine) {
    eng::Log::Error("No engine to load the wood-shop scene in");
    return;
  }
  engine->Scenes().LoadSceneAsync(SCENE_INDEX, eng::LoadSceneMode::Additive);
}

void GameAbstractHandler::Install() { GameAbstractHandlerEvents::LoadGame = &GameAbstractHandler::LoadGame; }

void GameAbstractHandler::OnAnySceneUnloaded(eng::Scene& scene) {
  // Called for every scene that unloads, so the build index picks out the wood shop; being static,
  // it can run with no host left.
  if (scene.GetBuildIndex() == SCENE_INDEX && OnSceneUnloaded) OnSceneUnloaded.Invoke();
}

// ---------------------------------------------------------------- life

void GameAbstractHandler::Awake() {
  instance = this;
  if (levelDataObject) levelDataObject->IsAnyLevelRemainingDataUpdate();
}

void GameAbstractHandler::Start() {
  MyPopupUtility::PopupManager::UpdatePopupParent(popupCanvasParent.Get());
  // Raised before NextGame builds the first step, so listeners run while basegame is still empty.
  if (OnSceneLoaded) OnSceneLoaded.Invoke();
  // One registration per engine, not bound to this host: the report arrives after the host is gone.
  if (eng::Engine* engine = eng::Engine::Current()) {
    engine->Scenes().sceneUnloaded -= &GameAbstractHandler::OnAnySceneUnloaded;
    engine->Scenes().sceneUnloaded += &GameAbstractHandler::OnAnySceneUnloaded;
  }
  if (Dummyfade* fade = dummyfade.Get()) fade->FadeOut(nullptr, kFadeSeconds);
  Level* next = GetNextLevel();
  if (!next || next->activityList.empty()) {
    // The house launches only while a level remains; should it not, the player is not left in an
    // empty workshop.
    eng::Log::Error("The wood shop has no unfinished level to play; leaving");
    isGameCompletedByPlayer() = false;
    OnBackToMainGame();
    return;
  }
  NextGame(*next, next->activityList.front());
}

void GameAbstractHandler::Update() {
  if (basegame) basegame->MyUpdate();
}

void GameAbstractHandler::OnDestroy() {
  // OnSceneUnloaded is left alone: it is raised after this host is gone, and its subscribers still
  // wait for it.
  OnSceneLoaded.Clear();
  if (basegame) basegame->onActivityComplete = nullptr;
  basegame.reset();
  if (instance == this) instance.Reset();
}

// ---------------------------------------------------------------- levels and steps

Level* GameAbstractHandler::GetNextLevel() {
  std::vector<Level*> open;
  if (levelDataObject)
    for (Level& l : levelDataObject->levelData.levels)
      if (!l.isCompleted) open.push_back(&l);
  const int n = DataManager::GetInt(kLevelIndexKey, 0);
  // The counter moves on at each call, even when no level is open, so successive visits rotate
  // through the levels.
  DataManager::SetInt(kLevelIndexKey, n + 1);
  if (open.empty()) return nullptr;
  // The remainder is taken over the unfinished levels only: with 3 open, counter 7 gives index 1,
  // and counter -1 gives -1, then 2 after adding 3.
  const int count = static_cast<int>(open.size());
  // A negative stored counter still lands on a level.
  const int at = ((n % count) + count) % count;
  return open[static_cast<std::size_t>(at)];
}

const Activities* GameAbstractHandler::GetNextActivity(const Level& lvl, const Activities& act) {
  // i + 1 is compared with size() because size() - 1 would wrap around on an empty list. Steps are
  // matched by uniqueID since act may be a copy; an unknown identifier gives nullptr, just as the
  // last step does.
  for (std::size_t i = 0; i + 1 < lvl.activityList.size(); ++i)
    if (lvl.activityList[i].uniqueID == act.uniqueID) return &lvl.activityList[i + 1];
  return nullptr;
}

eng::SpriteHandle GameAbstractHandler::GetIcon() const {
  if (!basegame) return nullptr;
  switch (basegame->gameType()) {
    case GameType::Screwin:
      return screwinSprite;
    case GameType::Saw:
      return sawSprite;
    case GameType::JigSaw:
      return jigsawSprite;
    case GameType::Lathe:
      return latheSprite;
    case GameType::Varnish:
      return varnishSprite;
  }
  return nullptr;
}

void GameAbstractHandler::NextGame(const Level& lvl, const Activities& act) {
  level = lvl;
  activity = act;
  // The bursts of the step just finished end with it: none drifts over the next step's work.
  EndConfetti();
  if (basegame) {
    // Cleared first so that tearing the old run down cannot report a completion.
    basegame->onActivityComplete = nullptr;
    basegame->DestoryGame();
    basegame.reset();
  }
  if (uiSystem) {
    uiSystem->UpdateFurnitureCount();
    uiSystem->ResetChancesImage();
  }
  if (MyGameplayScreen* hud = UISystem::GetScreen<MyGameplayScreen>(); hud && hud->backButton) {
    // Each step adds its listener again; without the removal, one click would ask the leave
    // question once per step played.
    hud->backButton->onClick.RemoveAllListeners();
    hud->backButton->onClick.AddListener([this] { OnBackClicked(); });
  }
  eng::Log::Info("{0} : level : {1} : Activity : {2}", GameTypeName(act.gameType), lvl.modelName,
                 act.uniqueID);

  // The kind selects both the run and its controller template below. Everything set on basegame
  // from here on must be in place before Run, which starts the step.
  basegame = BaseGameManager::Make(act.gameType);
  if (!basegame) {
    eng::Log::Error("Step {0} has no activity kind; only the back button leads on", act.uniqueID);
    return;
  }
  switch (act.gameType) {
    case GameType::Screwin:
      basegame->controllerTemplate = screwinTemplate;
      break;
    case GameType::Saw:
      basegame->controllerTemplate = sawTemplate;
      break;
    case GameType::JigSaw:
      basegame->controllerTemplate = jigsawTemplate;
      break;
    case GameType::Lathe:
      basegame->controllerTemplate = latheTemplate;
      break;
    case GameType::Varnish:
      basegame->controllerTemplate = varnishTemplate;
      break;
  }
  basegame->homeScene = GetGameObject()->GetScene();
  basegame->stepIcon = GetIcon();
  basegame->onActivityComplete = [this](BaseGameManager& run) { OnActivityComplete(run); };
  Run();
}

// Camera and step data go in before InitGame, and the later stages follow in a fixed order.
// basegame must not be null here; NextGame returns early when Make gives nothing.
void GameAbstractHandler::Run() {
  BaseGameManager& run = *basegame;
  run.mainCamera = mainCamera;
  run.SetData(level, activity);
  run.InitGame();
  run.PreGameStart();
  run.StartGame();
  run.PostGameStart();
}

void GameAbstractHandler::PlayConfetti(const eng::Ref<eng::GameObject>& burst) {
  eng::GameObject* o = burst.Get();
  if (!o) return;
  o->SetActive(true);
  if (auto* particles = o->GetComponent<eng::ParticleSystem>()) particles->Play();
}

void GameAbstractHandler::EndConfetti() {
  for (const eng::Ref<eng::GameObject>* burst : {&confi, &varnishConfi, &lastConfi})
    if (eng::GameObject* o = burst->Get()) eng::ParticleSystem::EndAllUnder(*o);
}

void GameAbstractHandler::OnActivityComplete(BaseGameManager& run) {
  // Only the current run counts: a report from a replaced one, or one that comes while leaving, is
  // dropped.
  if (&run != basegame.get() || leaving_) return;
  SoundController::PlaySound(SoundController::LevelCleared_01);
  SoundController::PlaySound(SoundController::Confitte);
  MyGameplayScreen* hud = UISystem::GetScreen<MyGameplayScreen>();
  if (const Activities* next = GetNextActivity(level, activity)) {
    eng::Log::Info("Next Sublevel");
    PlayConfetti(confi);
    if (hud) {
      hud->DisplayAsActivityCompleted();
      if (hud->nextbutton) {
        // The click comes later, so the listener holds its own copy instead of a pointer into
        // level.activityList, which NextGame assigns before it reads the step.
        const Activities step = *next;
        hud->nextbutton->onClick.RemoveAllListeners();
        hud->nextbutton->onClick.AddListener([this, step] {
          if (!leaving_) NextGame(level, step);
        });
      }
    }
    return;
  }
  // Stored before the player chooses anything: the level is finished even if the game closes now.
  level.isCompleted = true;
  if (levelDataObject) {
    // level is a copy, so the flag is also set on the catalogue's entry, found by uniqueID;
    // GetNextLevel reads it there.
    for (Level& l : levelDataObject->levelData.levels)
      if (l.uniqueID == level.uniqueID) l.isCompleted = true;
  }
  // The value 1 under the level's own identifier is what LoadData reads back as finished.
  DataManager::SetInt(level.uniqueID, 1);
  if (levelDataObject) levelDataObject->IsAnyLevelRemainingDataUpdate();
  eng::Log::Info("Next Level");
  PlayConfetti(lastConfi);
  PlayConfetti(varnishConfi);
  PlayConfetti(confi);
  run.SetLevelProgressFull();
  if (hud) hud->Hide();
  DisplayLevelCompletedScreen();
}

// ---------------------------------------------------------------- level complete

std::shared_ptr<WoodObjPlacementsData::WoodObjData> GameAbstractHandler::FinishedPiece() const {
  // Made as the extended record although the house holds it through a pointer to the base struct;
  // the shared pointer created here still destroys the full type.
  return std::make_shared<WoodObjPlacementsData::WoodObjData>(WoodObjPlacementsData::MakeRecord(level));
}

void GameAbstractHandler::DisplayLevelCompletedScreen() {
  MyLevelCompletedScreen* screen = UISystem::GetScreen<MyLevelCompletedScreen>();
  const GameConfigSystem::WoodGameGamesConfig config = WoodShopHostHooks::WoodGameGamesConfig();
  // Computed once and kept, so the amount shown on the screen is the one OnAdClicked pays.
  coin_ = WoodShopHostHooks::GetCoinOfTime(100.0f);
  choiceTaken_ = false;
  if (!screen) {
    // Without the screen the piece is still the player's: it is handed over as a free claim.
    eng::Log::Error("The wood shop has no level-complete screen; the piece is handed over as it is");
    OnContinueClicked();
    return;
  }
  screen->isRVForClaim = config.isRVForClaim;
  auto show = [](const eng::Ref<eng::Button>& b, bool shown) {
    if (b) b->GetGameObject()->SetActive(shown);
  };
  show(screen->adButton, config.isRVForClaim);
  show(screen->closeButton, config.isRVForClaim);
  show(screen->continueButton, !config.isRVForClaim);
  if (screen->closeButton) {
    screen->closeButton->onClick.RemoveAllListeners();
    screen->closeButton->onClick.AddListener([this] { OnCloseClicked(); });
  }
  if (screen->continueButton) {
    screen->continueButton->onClick.RemoveAllListeners();
    screen->continueButton->onClick.AddListener([this] { OnContinueClicked(); });
  }
  if (screen->adButton) {
    screen->adButton->onClick.RemoveAllListeners();
    screen->adButton->onClick.AddListener([this] { OnAdClicked(); });
  }
  if (screen->text) screen->text->SetText(coin_.ToStringInCurrency());
  screen->Display();
}

void GameAbstractHandler::OnCloseClicked() {
  if (choiceTaken_ || leaving_) return;
  choiceTaken_ = true;
  AnalyticsManager::LogCustomEvent("woodShop_nothnx");
  WoodShopHostHooks::PlayButtonClickedSound();
  isGameCompletedByPlayer() = true;
  // The level counts as finished but the piece is given up, so a record left in the static must
  // not reach the house.
  GameAbstractHandlerEvents::woodObjData = nullptr;
  OnBackToMainGame();
}

void GameAbstractHandler::OnContinueClicked() {
  if (choiceTaken_ || leaving_) return;
  choiceTaken_ = true;
  WoodShopHostHooks::PlayButtonClickedSound();
  GameAbstractHandlerEvents::woodObjData = FinishedPiece();
  isGameCompletedByPlayer() = true;
  OnBackToMainGame();
}

void GameAbstractHandler::OnAdClicked() {
  if (choiceTaken_ || leaving_) return;
  // choiceTaken_ stays false while the ad runs, so a refused ad leaves the buttons usable.
  WoodShopHostHooks::PlayButtonClickedSound();
  // The answer may come after the host is gone; the Ref then gives null, where a captured this
  // would dangle.
  eng::Ref<GameAbstractHandler> self(this);
  WoodShopHostHooks::DisplayAd([self](bool granted) {
    GameAbstractHandler* host = self.Get();
    // A grant that arrives once the player has chosen or left pays nothing more.
    if (!host || host->choiceTaken_ || host->leaving_) return;
    if (!granted) {
      PopupExtensions::DisplayAutoDestroyPopup("Ad not available");
      return;
    }
    // Set before paying, so that if two ads were requested only the first grant adds coins.
    host->choiceTaken_ = true;
    AnalyticsManagerExtension::TriggerEventForRewardVideo("woodShop_claim");
    GameAbstractHandlerEvents::woodObjData = host->FinishedPiece();
    isGameCompletedByPlayer() = true;
    WoodShopHostHooks::AddCoin(host->coin_);
    host->OnBackToMainGame();
  });
}

// ---------------------------------------------------------------- leaving

void GameAbstractHandler::OnBackClicked() {
  WoodShopHostHooks::PlayButtonClickedSound();
  eng::Ref<GameAbstractHandler> self(this);
  auto answer = [self](bool yes) {
    GameAbstractHandler* host = self.Get();
    if (!yes || !host || host->leaving_) return;
    isGameCompletedByPlayer() = false;
    host->OnBackToMainGame();
  };
  // Without the popup system there is no one to ask: the player pressed back to leave.
  if (!PopupExtensions::DisplayAutoDestroyPopupYN("Are you sure ?", answer)) answer(true);
}

void GameAbstractHandler::OnBackToMainGame() {
  if (leaving_) return;
  // Set before the teardown so that anything called from it finds the host already leaving.
  leaving_ = true;
  if (basegame) {
    basegame->isGameOver = true;
    basegame->onActivityComplete = nullptr;
    basegame->DestoryGame();
    basegame.reset();
  }
  // Captures nothing and looks the engine up again, so it does not depend on this host still being
  // alive when the fade calls it.
  auto unload = [] {
    if (eng::Engine* engine = eng::Engine::Current()) engine->Scenes().UnloadSceneAsync(SCENE_INDEX);
  };
  if (Dummyfade* fade = dummyfade.Get()) {
    fade->FadeIn(unload, kFadeSeconds);
  } else {
    unload();
  }
}
