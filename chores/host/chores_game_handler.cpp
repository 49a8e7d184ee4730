/*
 * Takes one chore from scene load to unload. Start chooses a usable row for the requested type,
 * instantiates its template and lifts the fade. Update then eases the bar toward tempProgress, and
 * once the shown fill reaches the threshold it stops the chore and schedules OnLevelCompleted.
 * That step opens the reward popup, whose answer returns through OnPopupChoice to Pay and
 * UnloadMiniGames. Three one-way flags, isLevelCompleted, paid_ and leaving_, decide what a late
 * callback from the advertisement or the yes/no question may still do.
 */
#include "chores/host/chores_game_handler.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/data/saturating.h"
#include "chores/host/chore_parent_abstract.h"
#include "chores/host/chores_host_hooks.h"
#include "core/data/game_data.h"
#include "core/util/event_system_utility.h"
#include "core/util/game_utility.h"
#include "platform/log/log.h"
#include "platform/scene/destroy.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/random.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_manager_extension.h"

namespace {

// Chore_CarWash becomes "chore_carwash". The lambda takes unsigned char because std::tolower is
// undefined for negative char values other than EOF.
std::string LowerTypeName(ChoresGameType type) {
  std::string name(ChoresGameTypeName(type));
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

}  // namespace

// ---------------------------------------------------------------- statics

void ChoresGameHandler::LoadGame(ChoresGameType choresGameType) {
  // Stored before the load is requested, because Start of the newly loaded host reads it to choose
  // its chore.
  ChoresGameHandlerEvents::currentActiveGame = choresGameType;
  eng::Engine* engine = eng::Engine::Current();
  if (!engine) {
    eng::Log::Error("No engine to load the chores scene in");
    return;
  }
  engine->Scenes().LoadSceneAsync(kBuildIndex, eng::LoadSceneMode::Additive);
}

void ChoresGameHandler::Install() { ChoresGameHandlerEvents::LoadGame = &ChoresGameHandler::LoadGame; }

ChoresGameHandler* ChoresGameHandler::Live() {
  // The search runs only while no host is recorded; a hit is kept so that later calls skip it.
  if (instance) return instance.Get();
  ChoresGameHandler* found = eng::FindObjectOfType<ChoresGameHandler>();
  if (found) instance = found;
  return found;
}

float ChoresGameHandler::ThresholdFor(ChoresGameType type, float configured) {
  // These three types have a fixed threshold, so the configured value is neither used nor checked
  // for them.
  if (type == ChoresGameType::Chore_MatchSocks || type == ChoresGameType::Chore_ChangeBulb ||
      type == ChoresGameType::Chore_Sandwich) {
    return 0.95f;
  }
  constexpr float kHighest = 0.99f;
  // Written as a negated comparison so that NaN is caught too. A configured 1.0 becomes 0.99,
  // while 0, a negative value or NaN becomes 0.9; 0.8 passes unchanged.
  if (!(configured > 0.0f) || configured > kHighest) {
    const float used = configured > kHighest ? kHighest : 0.9f;
    eng::Log::Warning("Chore completion threshold {0} cannot be reached as set; using {1}", configured, used);
    return used;
  }
  return configured;
}

void ChoresGameHandler::OnAnySceneUnloaded(eng::Scene& scene) {
  // The engine reports the unloading of other scenes here as well, so only the chores scene is
  // passed on to the listeners.
  if (scene.GetBuildIndex() == kBuildIndex && OnSceneUnloaded) OnSceneUnloaded.Invoke();
}

// ---------------------------------------------------------------- life

void ChoresGameHandler::Awake() {
  SetInstance(this);
  // Update schedules this step by its text name, so the name here and the one given to Invoke must
  // stay identical.
  RegisterMethod("OnLevelCompleted", [this] { OnLevelCompleted(); });
}

// The first row of the type that has a template wins; a row without one counts as missing, which
// sends Start to its fallback. The result points into gameDatas, so it must not be kept across a
// change to that vector.
const ChoresGameHandler::GameData* ChoresGameHandler::RowFor(ChoresGameType type) const {
  for (const GameData& row : gameDatas)
    if (row.choresGameType == type && row.gameTemplate) return &row;
  return nullptr;
}

void ChoresGameHandler::Start() {
  miniGamesConfig = ChoresHostHooks::MiniGamesConfig();
  ChoresGameHandlerEvents::playCoinCollectAnimation = false;
  isLevelCompleted = false;
  Fade(0.0f, nullptr);
  SetShownProgress(0.0f);
  tempProgress = 0.0f;
  if (OnSceneLoaded) OnSceneLoaded.Invoke();

  // A type without a row (an outside order may name anything) must not leave the player in an
  // empty scene: another chore is played instead, and with none at all the scene is left at once.
  ChoresGameType type = currentActiveGame();
  const GameData* row = RowFor(type);
  if (!row) {
    std::vector<const GameData*> usable;
    for (const GameData& r : gameDatas)
      if (r.gameTemplate) usable.push_back(&r);
    if (!usable.empty()) {
      row = usable[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(usable.size())))];
      eng::Log::Error("No chore for {0}; playing {1} instead", ChoresGameTypeName(type),
                      ChoresGameTypeName(row->choresGameType));
    } else {
      eng::Log::Error("No chore for {0} and none to play instead; leaving", ChoresGameTypeName(type));
    }
  }
  if (row) {
    // RowFor and the fallback both hand out const pointers into gameDatas itself, not to copies,
    // so the distance from data() is the index: a pointer to the third row gives 2. The writable
    // row is needed to store the live instance.
    GameData& live = gameDatas[static_cast<std::size_t>(row - gameDatas.data())];
    eng::GameObject* made = eng::Instantiate(live.gameTemplate, gameParent.Get());
    ChoreAbstractClass* chore = made ? made->GetComponent<ChoreAbstractClass>() : nullptr;
    if (chore) {
      made->GetTransform()->SetLocalScale(glm::vec3(1.0f));
      made->GetTransform()->SetLocalPosition(glm::vec3(0.0f));
      made->SetActive(true);
      live.instance = chore;
      game = chore;
      BindRestart(live, *chore);
    } else {
      eng::Log::Error("The template of {0} made no chore game", ChoresGameTypeName(live.choresGameType));
      if (made) eng::Destroy(made);
    }
  }

  if (backBtn) backBtn->onClick.AddListener(eng::Delegate<>(this, &ChoresGameHandler::OnBackBtnClicked));
  // One registration per engine, not bound to this host: the notification arrives once the host is
  // gone with its scene.
  if (eng::Engine* engine = eng::Engine::Current()) {
    // Removing before adding keeps a single registration however many times the chores scene is
    // loaded; otherwise each run would add one more OnSceneUnloaded call per unload.
    engine->Scenes().sceneUnloaded -= &ChoresGameHandler::OnAnySceneUnloaded;
    engine->Scenes().sceneUnloaded += &ChoresGameHandler::OnAnySceneUnloaded;
  }
  ChoresHostHooks::SetPopupParent(popupPrarent.Get());
  progressRequiredToCompleteLevel = ThresholdFor(type, miniGamesConfig.progressRequiredToCompleteLevel);
  // Reached without a game when no row was usable or the template had no chore on it. Nothing
  // would drive the bar then, so the run leaves at once.
  if (!game) UnloadMiniGames();
}

void ChoresGameHandler::BindRestart(const GameData& row, ChoreAbstractClass& chore) {
  ChoreParentAbstract* restart = eng::FindObjectOfType<ChoreParentAbstract>();
  // The chores scene lies over another loaded scene, so a holder found elsewhere must not be bound
  // to this chore.
  if (!restart || restart->GetGameObject()->GetScene() != GetGameObject()->GetScene()) return;
  restart->ResourceTemplateName = row.gameTemplate.GetName();
  restart->mySystem = chore.GetGameObject();
  restart->MyChore = &chore;
  restart->CurrentTask = chore.MyTask;
  // The restart path makes the chore again by name.
  eng::TemplateRegistry::Register(row.gameTemplate);
}

float ChoresGameHandler::ShownProgress() const { return progressBar ? progressBar->GetFillAmount() : shown_; }

void ChoresGameHandler::SetShownProgress(float value) {
  // Kept up to date even when there is a bar, so that ShownProgress still has a value in 0..1 if
  // the bar goes away.
  shown_ = std::clamp(value, 0.0f, 1.0f);
  if (progressBar) progressBar->SetFillAmount(value);
}

void ChoresGameHandler::Update() {
  // The test uses the shown fill, not tempProgress, so a chore that reports 1 completes only after
  // the bar has visibly caught up. The flag makes this block run once per host.
  if (!isLevelCompleted && ShownProgress() >= progressRequiredToCompleteLevel) {
    isLevelCompleted = true;
    if (ChoreAbstractClass* g = game.Get()) {
      g->CleanAll();
      if (g->myAudioSuccess) g->myAudioSuccess->Stop();
      g->InputActive = false;
    }
    ChoresHostHooks::PlayKeyCollectSound();
    if (backBtn) backBtn->GetGameObject()->SetActive(false);
    // The delay leaves time for the bar to run on to full, which the target of 1 set below brings
    // about even if the chore stopped at 0.95.
    Invoke("OnLevelCompleted", kCompletionDelaySeconds);
    tempProgress = 1.0f;
  }
  const float fill = ShownProgress();
  // Each frame closes a share of the remaining gap: from 0.5 toward 1.0 with a 0.016 s frame the
  // share is 0.064 and the fill becomes 0.532. The cap of 1 makes a frame longer than 0.25 s land
  // on the target instead of overshooting it.
  SetShownProgress(fill + (tempProgress - fill) * std::min(1.0f, 4.0f * eng::Time::DeltaTime()));
  // nearbyint rounds halves to the even neighbour.
  if (progressText) {
    progressText->SetText(
        GameUtility::ToPercentage(static_cast<int>(std::nearbyint(ShownProgress() * 100.0f))));
  }
}

void ChoresGameHandler::OnDestroy() {
  // This is the shared event, so its listeners are all dropped and must subscribe again for
  // another load. OnSceneUnloaded is left alone because it is raised after this host is gone.
  OnSceneLoaded.Clear();
  if (instance == this) instance.Reset();
}

// ---------------------------------------------------------------- reward

void ChoresGameHandler::OnLevelCompleted() {
  // Input stays off while the popup grows; each way out of this method has to turn it on again.
  EventSystemUtility::SetActiveInput(false);
  // The chore's bursts (a last match's confetti, steam, foam) end with it: the reward is a step of its own.
  if (ChoreAbstractClass* g = game.Get()) eng::ParticleSystem::EndAllUnder(*g->GetGameObject());
  ::GameData data;
  const int played = SaturatingIncrement(data.totalChorsePlayedCount());
  data.SetTotalChorsePlayedCount(played);
  AnalyticsManager::LogCustomEvent("chores_total_played", "total", std::to_string(played));
  AnalyticsManager::LogCustomEvent("chores_played", "gametype", LowerTypeName(currentActiveGame()));
  ChoresGameHandlerEvents::playCoinCollectAnimation = true;

  MiniGameRewardPopup* popup = GetPopupInstance();
  if (!popup) {
    // Without a popup the plain reward is paid, so the player neither loses it nor stays locked.
    eng::Log::Error("The chores reward popup could not be made; paying the plain reward");
    EventSystemUtility::SetActiveInput(true);
    // The leading :: selects the saved game data, since plain GameData inside this class is a row
    // of the game table. The amount follows the popup's formula: an income of 10 per second and 60
    // seconds give 600.
    Pay(::GameData().CurrentUnitsGeneratedPerSecond() * miniGamesConfig.rewardValueInSec);
    UnloadMiniGames();
    return;
  }
  popup_ = popup;
  popup->onBtnClicked = [this](bool withAd) { OnPopupChoice(withAd); };
  eng::GameObject* box = popup->popupBox ? popup->popupBox.Get() : popup->GetGameObject();
  box->GetTransform()->SetLocalScale(glm::vec3(0.8f));
  // Activation lets the popup's OnEnable run if it has not yet done so; that computes the two
  // amounts OnPopupChoice pays.
  popup->GetGameObject()->SetActive(true);
  // Hooked to the kill of the tween, not its completion, so that input also returns when the
  // animation is cut short.
  eng::Tweens::ScaleLocal(box->GetTransform(), glm::vec3(1.0f), 0.8f).SetEase(eng::Ease::OutBack).OnKill([] {
    EventSystemUtility::SetActiveInput(true);
  });
}

// Makes a new popup on each call and returns null when any step fails; an instance without the
// popup component is destroyed so that it does not linger on screen.
MiniGameRewardPopup* ChoresGameHandler::GetPopupInstance() {
  if (!popupTemplate) return nullptr;
  eng::GameObject* made = eng::Instantiate(popupTemplate, popupPrarent.Get());
  if (!made) return nullptr;
  made->GetTransform()->SetLocalScale(glm::vec3(1.0f));
  MiniGameRewardPopup* popup = made->GetComponent<MiniGameRewardPopup>();
  if (!popup) eng::Destroy(made);
  return popup;
}

void ChoresGameHandler::Pay(const MyCurrency::IdleCurrency& amount) {
  // Only marks the payment and does not test for an earlier one; OnPopupChoice checks the flag
  // before it gets here.
  paid_ = true;
  ::GameData data;
  data.SetCurrentUnits(data.CurrentUnits() + amount);
}

void ChoresGameHandler::OnPopupChoice(bool withAd) {
  // Ignores further presses once the run has paid or is leaving. Asking for an advertisement sets
  // neither flag, so the plain reward can still be chosen while the answer is pending.
  if (paid_ || leaving_) return;
  if (!withAd) {
    if (MiniGameRewardPopup* p = popup_.Get()) {
      Pay(p->coinValueWithoutAd);
      p->GetGameObject()->SetActive(false);
    }
    UnloadMiniGames();
    return;
  }
  eng::Ref<ChoresGameHandler> self(this);
  ChoresHostHooks::DisplayAd([self](bool granted) {
    ChoresGameHandler* host = self.Get();
    // A grant that arrives after the run has paid or started to leave pays nothing more.
    if (!host || host->paid_ || host->leaving_) return;
    // A refusal leaves the popup open and both flags unset, so the player can try again or take
    // the plain reward.
    if (!granted) {
      ChoresHostHooks::ShowMessage("Ad not available");
      return;
    }
    AnalyticsManagerExtension::TriggerEventForRewardVideo("chores_reward");
    AnalyticsManager::LogCustomEvent("chores_ad_mul", "gametype", LowerTypeName(currentActiveGame()));
    if (MiniGameRewardPopup* p = host->popup_.Get()) {
      host->Pay(p->coinValueWithAd);
      p->GetGameObject()->SetActive(false);
    }
    host->UnloadMiniGames();
  });
}

// ---------------------------------------------------------------- leaving

void ChoresGameHandler::OnBackBtnClicked() {
  ChoresHostHooks::PlayButtonClickedSound();
  eng::Ref<ChoresGameHandler> self(this);
  ChoresHostHooks::AskYesNo("Are you sure ?", [self](bool yes) {
    ChoresGameHandler* host = self.Get();
    // The chore may have completed while the question was open; a yes is then dropped, because
    // leaving now would skip the reward.
    if (!yes || !host || host->isLevelCompleted) return;
    if (host->backBtn)
      host->backBtn->onClick.RemoveListener(eng::Delegate<>(host, &ChoresGameHandler::OnBackBtnClicked));
    host->UnloadMiniGames();
  });
}

void ChoresGameHandler::UnloadMiniGames() {
  // The back button, the popup and the failure paths all end here; the flag lets only the first of
  // them start the fade and the unload.
  if (leaving_) return;
  leaving_ = true;
  Fade(1.0f, [] {
    if (eng::Engine* engine = eng::Engine::Current()) engine->Scenes().UnloadSceneAsync(kBuildIndex);
  });
}

// Without a panel `done` runs at once, before Fade returns, so leaving still works in a scene that
// has no fade.
void ChoresGameHandler::Fade(float to, std::function<void()> done) {
  eng::CanvasGroup* panel = dummyfade.Get();
  if (!panel) {
    if (done) done();
    return;
  }
  // The panel blocks presses during either fade. Only a completed fade to 0 lifts the block; after
  // a fade to black it stays until the scene is gone.
  panel->SetBlocksRaycasts(true);
  eng::Ref<eng::CanvasGroup> ref(panel);
  eng::Tweens::To([ref] { return ref ? ref->GetAlpha() : 0.0f; },
                  [ref](float a) {
                    if (ref) ref->SetAlpha(a);
                  },
                  to, kFadeSeconds)
      .SetEase(eng::Ease::Linear)
      .SetTarget(panel)
      .OnComplete([ref, to, done = std::move(done)] {
        if (ref && to <= 0.0f) ref->SetBlocksRaycasts(false);
        if (done) done();
      });
}
