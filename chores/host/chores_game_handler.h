#pragma once
// The host of the chores scene (build index 2, loaded additively over the house). It creates the
// chore of currentActiveGame, shows its progress on a smoothed bar, decides completion against the
// threshold of the game type, pays the reward through the reward popup, and leaves the scene behind
// a fade. The house listens to OnSceneLoaded (hide the house) and OnSceneUnloaded (bring it back).
//
// Life: starting (fade from black, game made) -> playing -> completed (bar >= threshold: back button
// hidden, game input off) -> 2 s later the reward popup -> leaving (fade to black, unload). A
// confirmed back goes straight to leaving without reward. At most one reward is paid per run.
#include <string>
#include <vector>

#include "chores/host/chore_abstract_class.h"
#include "chores/host/chores_game_handler_events.h"
#include "chores/host/chores_game_type.h"
#include "chores/host/mini_game_reward_popup.h"
#include "core/config/mini_games_config.h"
#include "core/util/make_singleton.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class ChoresGameHandler : public MakeSingleton<ChoresGameHandler> {
  DW_COMPONENT(ChoresGameHandler)

 public:
  using ChoresGameType = ::ChoresGameType;
  static constexpr int kBuildIndex = 2;
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kCompletionDelaySeconds = 2.0f;

  // One row of the game table: the type, the template of its game (a ChoreAbstractClass on the
  // root) and the live game made from it.
  struct GameData {
    ChoresGameType choresGameType = ChoresGameType::Chore_MatchSocks;
    eng::Template gameTemplate;
    eng::Ref<ChoreAbstractClass> instance;
  };

  eng::Ref<eng::Transform> gameParent;
  static inline eng::Event<>& OnSceneLoaded = ChoresGameHandlerEvents::OnSceneLoaded;
  static inline eng::Event<>& OnSceneUnloaded = ChoresGameHandlerEvents::OnSceneUnloaded;
  static ChoresGameType currentActiveGame() { return ChoresGameHandlerEvents::currentActiveGame; }
  // The fade panel of the scene, authored opaque black: it clears at the start and darkens to leave.
  eng::Ref<eng::CanvasGroup> dummyfade;
  std::vector<GameData> gameDatas;
  static bool playCoinCollectAnimation() { return ChoresGameHandlerEvents::playCoinCollectAnimation; }
  eng::Ref<ChoreAbstractClass> game;
  bool isLevelCompleted = false;
  GameConfigSystem::MiniGamesConfig miniGamesConfig;
  float progressRequiredToCompleteLevel = 0.8f;
  eng::Ref<eng::Image> progressBar;
  // The bar's target, written by the games.
  float tempProgress = 0.0f;
  eng::Ref<eng::Button> backBtn;
  eng::Ref<eng::Text> progressText;
  eng::Template popupTemplate;
  eng::Ref<eng::Transform> popupPrarent;

  // Stores the type and loads the chores scene additively.
  static void LoadGame(ChoresGameType choresGameType);
  // Makes LoadGame the house's way of launching a chore.
  static void Install();
  // The live host, never made on demand: a late report from a game whose scene is gone finds none.
  static ChoresGameHandler* Live();
  // The threshold the host uses for a type with the configured value (kept inside (0, 0.99], logged
  // when the configured value is outside: a bar that never reaches it would trap the player).
  static float ThresholdFor(ChoresGameType type, float configured);

  void SetProgress(float progress) { tempProgress = progress; }
  void OnBackBtnClicked();
  void UnloadMiniGames();
  void OnLevelCompleted();
  MiniGameRewardPopup* GetPopupInstance();
  static void OnAnySceneUnloaded(eng::Scene& scene);

  // The shown fill of the bar (0..1).
  float ShownProgress() const;
  bool IsLeaving() const { return leaving_; }
  bool IsRewardPaid() const { return paid_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnPopupChoice(bool withAd);
  void Pay(const MyCurrency::IdleCurrency& amount);
  void Fade(float to, std::function<void()> done);
  void SetShownProgress(float value);
  const GameData* RowFor(ChoresGameType type) const;
  // Hands the chore just made to the scene's restart holder, when the scene has one.
  void BindRestart(const GameData& row, ChoreAbstractClass& chore);

  eng::Ref<MiniGameRewardPopup> popup_;
  float shown_ = 0.0f;  // used when there is no bar
  bool paid_ = false;
  bool leaving_ = false;
};
