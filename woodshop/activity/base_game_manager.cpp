/*
 * Carries one step of a level from set-up to completion. LoadScrewinGame builds the root,
 * controller and input; frames then pass down to the controller, while its progress and completion
 * come back up to the HUD and the host's callback. SetData must come first, because the step's
 * index, name and model are read from the copies it makes. PreGameStart finds the HUD screen that
 * the later calls use, and without one they skip their HUD work.
 */
#include "woodshop/activity/base_game_manager.h"

#include "platform/log/log.h"
#include "platform/scene/destroy.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "woodshop/activity/simple_input.h"
#include "woodshop/screens/my_gameplay_screen.h"
#include "woodshop/screens/ui_system.h"

std::unique_ptr<BaseGameManager> BaseGameManager::Make(GameType type) {
  switch (type) {
    case GameType::Screwin:
      return std::make_unique<ScrewinGame>();
    case GameType::Saw:
      return std::make_unique<SawGame>();
    case GameType::JigSaw:
      return std::make_unique<JigSawGame>();
    case GameType::Lathe:
      return std::make_unique<LathGame>();
    case GameType::Varnish:
      return std::make_unique<VarnisherGame>();
  }
  return nullptr;
}

void BaseGameManager::SetData(const Level& lvl, const Activities& activity) {
  level = lvl;
  activitie = activity;
}

void BaseGameManager::PreGameStart() {
  isGameOver = false;
  MyGameplayScreen* hud = UISystem::GetScreen<MyGameplayScreen>();
  if (!hud) return;
  if (!hud->IsActive()) hud->Display();
  hud->DisplayAsGameplayStart();
  myGameplayScreen = hud;
  hud->DisplayLathPreview(false);
  hud->UpdateProgress(0.0f, true);
}

void BaseGameManager::PostGameStart() {
  isGameOver = false;
  // The index counts from 0, so the first of three steps is shown as 1 of 3.
  if (MyGameplayScreen* hud = myGameplayScreen.Get())
    hud->DisplayGameStep(GetIndexOfActivity() + 1, static_cast<int>(level.activityList.size()), stepIcon);
}

void BaseGameManager::LoadScrewinGame() {
  rootObject.Reset();
  eng::GameObject* root = eng::GameObject::Create(rootPrefix_ + std::to_string(GetIndexOfActivity()));
  if (eng::Engine* engine = eng::Engine::Current(); engine && homeScene && root->GetScene() != homeScene)
    engine->Scenes().MoveGameObjectToScene(root, homeScene);
  root->GetTransform()->SetPosition(glm::vec3(0.0f));
  rootObject = root;

  // The controller's object hangs under the root, as does the input's manager object below, so
  // destroying the root in DestoryGame takes both along.
  eng::GameObject* made =
      controllerTemplate ? eng::Instantiate(controllerTemplate, root->GetTransform()) : nullptr;
  GameController* controller = made ? made->GetComponent<GameController>() : nullptr;
  if (!controller) {
    eng::Log::Error("The {0} step {1} has no controller to play it", GameTypeName(gameType_),
                    activitie.uniqueID);
  } else {
    made->GetTransform()->SetPosition(glm::vec3(0.0f));
    gameController = controller;
    controller->baseGameManager = this;
  }
  myInputInterface = SimpleInput::Create(root->GetTransform());
  // The input already exists but is still inactive here, so Init can take hold of it without
  // reading a press.
  if (controller) controller->Init();
  myInputInterface->SetInputActive(true);
}

void BaseGameManager::DestoryGame() {
  if (rootObject) eng::Destroy(rootObject.Get());
  rootObject.Reset();
}

void BaseGameManager::MyUpdate() {
  if (isGameOver) return;
  if (GameController* c = gameController.Get()) c->MyUpdate();
}

void BaseGameManager::UpdateProgress(float progress) {
  if (MyGameplayScreen* hud = myGameplayScreen.Get()) hud->UpdateProgress(progress, false);
}

void BaseGameManager::OnActivityComplete() {
  // A controller reports once; a second report (or one after teardown) must not finish a step twice.
  if (completed_) return;
  // Both flags are set before the host is called: a report made from inside the callback returns
  // at the check above, and MyUpdate already passes no more frames on.
  completed_ = true;
  isGameOver = true;
  if (onActivityComplete) onActivityComplete(*this);
}

const eng::Template* BaseGameManager::WoodenModelTemplate() const {
  const eng::Template* t = eng::TemplateRegistry::Find(activitie.woodenModel);
  if (!t)
    eng::Log::Error("The model {0} of step {1} is not registered", activitie.woodenModel, activitie.uniqueID);
  return t;
}

// Compares identifiers because activitie is a copy, not an element of the list. The first match
// wins; -1 means the level does not hold the step.
int BaseGameManager::GetIndexOfActivity() const {
  for (std::size_t i = 0; i < level.activityList.size(); ++i)
    if (level.activityList[i].uniqueID == activitie.uniqueID) return static_cast<int>(i);
  return -1;
}

bool BaseGameManager::HasNextActivity() const {
  const int i = GetIndexOfActivity();
  // With three steps, indexes 0 and 1 have a next one and 2 has none. Without the first test, -1
  // would pass as well, since -1 + 1 is below 3.
  return i >= 0 && i + 1 < static_cast<int>(level.activityList.size());
}

void BaseGameManager::OnOffMainCamera(bool value) {
  if (eng::GameObject* cam = mainCamera.Get()) cam->SetActive(value);
}

void BaseGameManager::TutorialDone() {
  isTutorial0Done = true;
  if (MyGameplayScreen* hud = myGameplayScreen.Get()) hud->HideTutorial();
}
