#pragma once
// The host of the wood-shop scene (build index 3, loaded additively over the house). It picks the
// next unfinished level by the rotating counter "woodlevelindex", plays the level's steps one run at a
// time, shows the next button between steps, and after the last one stores the level as finished at
// once and opens the level-complete screen with the coin reward and the crafted piece. Leaving (from
// that screen or the back button) tears the run down, fades to black and unloads the scene; it
// happens once however many buttons or late advertisement answers ask for it.
//
// The house reads the hand-over statics (GameAbstractHandlerEvents) after OnSceneUnloaded, which the
// engine reports after the host is gone.
#include <memory>

#include "core/currency/idle_currency.h"

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/sprite.h"
#include "ui/screens/dummyfade.h"
#include "woodshop/activity/base_game_manager.h"
#include "woodshop/catalog/level_data_object.h"
#include "woodshop/catalog/wood_obj_placements_data.h"
#include "woodshop/host/game_abstract_handler_events.h"
#include "woodshop/screens/ui_system.h"

class GameAbstractHandler : public eng::Component {
  DW_COMPONENT(GameAbstractHandler)

 public:
  static constexpr int SCENE_INDEX = 3;
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr const char* kLevelIndexKey = "woodlevelindex";

  static inline eng::Ref<GameAbstractHandler> instance;
  static inline eng::Event<>& OnSceneLoaded = GameAbstractHandlerEvents::OnSceneLoaded;
  static inline eng::Event<>& OnSceneUnloaded = GameAbstractHandlerEvents::OnSceneUnloaded;
  static bool& isGameCompletedByPlayer() { return GameAbstractHandlerEvents::isGameCompletedByPlayer; }

  // Loads the wood-shop scene over the house.
  static void LoadGame();
  // Makes LoadGame the house's way of launching the wood shop.
  static void Install();
  static void OnAnySceneUnloaded(eng::Scene& scene);

  std::unique_ptr<BaseGameManager> basegame;
  eng::Ref<UISystem> uiSystem;
  // The process's catalogue unless a scene gives another.
  LevelDataObject* levelDataObject = &LevelDataObject::Shared();
  eng::Template screwinTemplate, sawTemplate, jigsawTemplate, latheTemplate, varnishTemplate;
  eng::Ref<eng::GameObject> mainCamera;
  eng::Ref<eng::GameObject> confi, varnishConfi, lastConfi;
  eng::Ref<Dummyfade> dummyfade;
  eng::Ref<eng::Transform> popupCanvasParent;
  eng::SpriteHandle screwinSprite, sawSprite, jigsawSprite, latheSprite, varnishSprite;
  // The level and step being played (copies: the catalogue is only written through its flag).
  Level level;
  Activities activity;

  eng::SpriteHandle GetIcon() const;
  void NextGame(const Level& lvl, const Activities& act);
  // The unfinished level at counter mod count (the counter is stored + 1 first); nullptr when every
  // level is finished.
  Level* GetNextLevel();
  static const Activities* GetNextActivity(const Level& lvl, const Activities& act);
  void OnActivityComplete(BaseGameManager& run);
  void DisplayLevelCompletedScreen();
  void OnBackToMainGame();
  bool IsLeaving() const { return leaving_; }
  const MyCurrency::IdleCurrency& RewardCoin() const { return coin_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Run();
  void OnBackClicked();
  void PlayConfetti(const eng::Ref<eng::GameObject>& burst);
  // Ends the three bursts: no flake of one step drifts over the next.
  void EndConfetti();
  std::shared_ptr<WoodObjPlacementsData::WoodObjData> FinishedPiece() const;
  // The level-complete buttons: the first accepted one wins.
  void OnCloseClicked();
  void OnContinueClicked();
  void OnAdClicked();

  MyCurrency::IdleCurrency coin_ = MyCurrency::IdleCurrency::Zero;
  bool leaving_ = false;
  bool choiceTaken_ = false;
};
