#include "chores/host/chore_parent_abstract.h"

#include "chores/host/chores_game_handler.h"
#include "platform/log/log.h"
#include "platform/scene/destroy.h"
#include "platform/scene/object_template.h"
#include "platform/scene/transform.h"

void ChoreParentAbstract::ResetChore() {
  if (mySystem) {
    eng::Destroy(mySystem.Get());
    mySystem.Reset();
    MyChore.Reset();
  }
  InitializeChore([this] { ResetLevel(); });
}

void ChoreParentAbstract::InitializeChore(std::function<void()> action) {
  if (!mySystem || !MyChore) {
    // A holder whose chore component is gone but whose object stayed would otherwise leave two
    // chores playing side by side.
    if (mySystem) eng::Destroy(mySystem.Get());
    mySystem.Reset();
    MyChore.Reset();
    const eng::Template* t = eng::TemplateRegistry::Find(ResourceTemplateName);
    if (!t) {
      eng::Log::Error("{0}: no chore template named \"{1}\"", GetGameObject()->GetName(),
                      ResourceTemplateName);
    } else {
      ChoresGameHandler* host = ChoresGameHandler::Live();
      // Under the host's game parent, so the chore stays in the chores scene and leaves with it.
      eng::Transform* parent = host && host->gameParent ? host->gameParent.Get() : nullptr;
      eng::GameObject* made = eng::Instantiate(*t, parent);
      ChoreAbstractClass* chore = made ? made->GetComponent<ChoreAbstractClass>() : nullptr;
      if (!chore) {
        eng::Log::Error("{0}: the template \"{1}\" made no chore", GetGameObject()->GetName(),
                        ResourceTemplateName);
        if (made) eng::Destroy(made);
      } else {
        mySystem = made;
        MyChore = chore;
        CurrentTask = chore->MyTask;
        // The host decides completion for the chore it holds: when that was the one thrown away,
        // it holds the new one.
        if (host && !host->game.IsUsable()) host->game = chore;
      }
    }
  }
  if (action) action();
}

void ChoreParentAbstract::ResetLevel() {
  ChoreAbstractClass* chore = MyChore.Get();
  if (!chore) {
    eng::Log::Error("{0}: no chore to reset", GetGameObject()->GetName());
    return;
  }
  IsFromReset = true;
  chore->LoadAndSetCam();
  if (ChoresGameHandler* host = ChoresGameHandler::Live()) host->tempProgress = 0.0f;
  chore->SetUpgradedItem();
  chore->StartGame();
  chore->InputActive = true;
  eng::Log::Info("Resetting");
}
