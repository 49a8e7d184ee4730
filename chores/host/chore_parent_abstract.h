#pragma once
// The restart path of a chore: it can make a chore from its template by name and, on ResetChore,
// throw the live chore away and start a fresh one (camera preset applied, progress back to 0, input
// on). The chores scene binds its ChoreParent to the chore the host made, so a restart replaces that
// chore, and the host follows the new one.
#include <functional>
#include <string>

#include "chores/host/chore_abstract_class.h"
#include "chores/presets/chores_task.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

class ChoreParentAbstract : public eng::Component {
  DW_COMPONENT(ChoreParentAbstract)

 public:
  // The name of a chore template in the template registry.
  std::string ResourceTemplateName;
  eng::Ref<eng::GameObject> mySystem;
  eng::Ref<ChoreAbstractClass> MyChore;
  // Set once a chore has been restarted through this path.
  static inline bool IsFromReset = false;
  CHORES_TASK CurrentTask = CHORES_TASK::NONE;

  // Destroys the live chore (when there is one) and makes a fresh one, then ResetLevel.
  virtual void ResetChore();
  // Makes the chore from ResourceTemplateName when there is none, then runs `action` (when given).
  // A name the registry does not know, or a template without a chore, is logged and makes nothing.
  virtual void InitializeChore(std::function<void()> action);
  // Starts the chore afresh: camera preset, host progress 0, upgraded item, StartGame, input on.
  void ResetLevel();
};
