#pragma once
// The breakfast-pouring chore: the shell the host talks to. The pouring itself is the
// BreakfastManager on the bowl, which reports its progress through this game.
#include "chores/host/chore_abstract_class.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

class BreakfastManager;

class BreakfastSystem : public ChoreAbstractClass {
  DW_COMPONENT(BreakfastSystem)

 public:
  eng::Ref<eng::GameObject> gameRoot;
  eng::Ref<BreakfastManager> manager;

  void Initialize() override {}
  void StartGame() override;
  void EndGame() override;
  // Stops the pouring (nothing calls it in the usual flow).
  void SetEndCam() override;

  void OnEnable() override { StartGame(); }
};
