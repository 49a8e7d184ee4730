#pragma once
// The pair-matching chore as the host sees it: it only shows its view (which holds the
// SockGameManager, so showing it starts a game) and hides it again. The game reports its own
// progress and ignores InputActive.
#include "chores/host/chore_abstract_class.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

class matchSocksSys : public ChoreAbstractClass {
  DW_COMPONENT(matchSocksSys)

 public:
  eng::Ref<eng::GameObject> view;

  void Initialize() override {}
  void StartGame() override;
  void EndGame() override;

  void OnEnable() override;
  void OnDisable() override;
};
