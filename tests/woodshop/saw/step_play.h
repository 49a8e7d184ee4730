#pragma once
// Plays one wood-shop step in the real scene: the wood-shop scene over a stand-in house, a catalogue
// of one level whose first step is the one under test (a second step keeps the level open, so the
// first one's end shows the next button), and holds through the real input queue.
#include <string>

#include "platform/prefs/prefs.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "scenes/woodshop/woodshop_scene.h"
#include "tests/support/engine_harness.h"
#include "woodshop/host/game_abstract_handler.h"
#include "woodshop/host/wood_shop_host_hooks.h"
#include "woodshop/screens/my_gameplay_screen.h"

class StepPlay {
 public:
  StepPlay(GameType type, SawType saw, std::string model) {
    eng::Prefs::SetCurrent(nullptr);
    WoodShopHostHooks::Current() = {};
    Activities step;
    step.uniqueID = "test_step";
    step.gameType = type;
    step.sawType = saw;
    step.woodenModel = std::move(model);
    Activities after = step;
    after.uniqueID = "test_after";
    Level level;
    level.uniqueID = "wood_level_test";
    level.activityList = {step, after};
    LevelDataObject::SetShared({{level}});
    auto& scenes = h.GetEngine().Scenes();
    scenes.RegisterScene(0, "House", [](eng::Scene&) { eng::GameObject::Create("HouseThing"); });
    WoodShopScene::Register(scenes);
    scenes.LoadSceneNow(0);
    GameAbstractHandlerEvents::LoadGame();
    h.RunUntil([] { return GameAbstractHandler::instance && GameAbstractHandler::instance->basegame; }, 30);
  }
  ~StepPlay() { WoodShopHostHooks::Current() = {}; }

  GameAbstractHandler* Host() const { return GameAbstractHandler::instance.Get(); }
  BaseGameManager* Run() const { return Host() ? Host()->basegame.get() : nullptr; }
  template <class C>
  C* Controller() const {
    return Run() ? dynamic_cast<C*>(Run()->gameController.Get()) : nullptr;
  }
  MyGameplayScreen* Hud() const { return UISystem::GetScreen<MyGameplayScreen>(); }
  bool StepDone() const {
    return Hud() && Hud()->nextbutton && Hud()->nextbutton->GetGameObject()->ActiveInHierarchy();
  }

  glm::vec2 Board() const { return h.ScreenPoint(0.5f, 0.4f); }
  void Press(glm::vec2 at) {
    h.Press(at);
    h.RunFrames(1);
  }
  void Press() { Press(Board()); }
  void Release() {
    h.Release();
    h.RunFrames(1);
  }
  void Hold(double seconds) {
    Press();
    h.RunSeconds(seconds);
    Release();
  }

  mutable eng::test::EngineHarness h;
};
