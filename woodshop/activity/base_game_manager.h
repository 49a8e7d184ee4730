#pragma once
// One run: one step of a level played by one activity kind. The host makes the run of the step's
// kind, gives it the controller template and the main camera, then calls Run's steps in order:
//   SetData, InitGame, PreGameStart, StartGame (the builder: root object, controller, input, Init,
//   input on), PostGameStart; then MyUpdate once per frame until OnActivityComplete.
// The controller reports progress (0..1) through UpdateProgress and completion, once, through
// OnActivityComplete; the host decides what follows.
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene.h"
#include "platform/ui/sprite.h"
#include "woodshop/activity/game_controller.h"
#include "woodshop/activity/my_input_interface.h"
#include "woodshop/catalog/level.h"

class MyGameplayScreen;

class BaseGameManager {
 public:
  explicit BaseGameManager(GameType type, std::string rootPrefix)
      : gameType_(type), rootPrefix_(std::move(rootPrefix)) {}
  virtual ~BaseGameManager() = default;
  BaseGameManager(const BaseGameManager&) = delete;
  BaseGameManager& operator=(const BaseGameManager&) = delete;

  // The run of a kind; nullptr for a value outside the enumeration.
  static std::unique_ptr<BaseGameManager> Make(GameType type);

  GameType gameType() const { return gameType_; }
  const std::string& RootPrefix() const { return rootPrefix_; }

  Level level;
  Activities activitie;
  eng::Ref<eng::GameObject> mainCamera;
  eng::Template controllerTemplate;
  eng::Ref<eng::GameObject> rootObject;
  eng::Ref<GameController> gameController;
  std::shared_ptr<MyInputInterface> myInputInterface;
  eng::Ref<MyGameplayScreen> myGameplayScreen;
  bool isGameOver = false;
  bool isContinue = false;
  bool isTutorial0Done = false;

  // Set by the host: where the run's objects live, the step icon, and who hears the completion.
  eng::Scene* homeScene = nullptr;
  eng::SpriteHandle stepIcon;
  std::function<void(BaseGameManager& run)> onActivityComplete;

  // ---- slots
  virtual void InitGame() {}
  virtual void StartGame() { LoadScrewinGame(); }
  virtual void DestoryGame();
  virtual void MyUpdate();
  virtual void SetLevelProgressFull() {}

  void SetData(const Level& lvl, const Activities& activity);
  void PreGameStart();
  void PostGameStart();

  // ---- for the controllers
  void UpdateProgress(float progress);
  void OnActivityComplete();
  void AssignWoodenModel(std::string& model) const { model = activitie.woodenModel; }
  // The registered template of the step's model; nullptr (logged) when there is none.
  const eng::Template* WoodenModelTemplate() const;
  int GetIndexOfActivity() const;
  bool HasNextActivity() const;
  void OnOffMainCamera(bool value);
  // Sets isTutorial0Done and hides the tutorial text.
  void TutorialDone();

  // The shared builder of every kind.
  void LoadScrewinGame();

 private:
  GameType gameType_;
  std::string rootPrefix_;
  bool completed_ = false;
};

// The five kinds; they differ in their root object's name.
class ScrewinGame final : public BaseGameManager {
 public:
  ScrewinGame() : BaseGameManager(GameType::Screwin, "ScrewinRoot") {}
};
class SawGame final : public BaseGameManager {
 public:
  SawGame() : BaseGameManager(GameType::Saw, "SawController") {}
};
class JigSawGame final : public BaseGameManager {
 public:
  JigSawGame() : BaseGameManager(GameType::JigSaw, "SawGame") {}
};
class LathGame final : public BaseGameManager {
 public:
  LathGame() : BaseGameManager(GameType::Lathe, "LatheRoot") {}
};
class VarnisherGame final : public BaseGameManager {
 public:
  VarnisherGame() : BaseGameManager(GameType::Varnish, "Varnisher") {}
};
