#pragma once
// The bulb-change chore, in three steps: swipe left to unscrew the old bulb, swipe right to screw in
// the new one (after it has slid in over 2 s), then tap the pull-wire. The reported progress is
// 0.405, 0.805 and 1, so with the host's 0.95 threshold only the lit bulb completes the chore. The
// step components act whatever InputActive says; they are finished by then.
#include <glm/vec3.hpp>

#include "chores/host/chore_abstract_class.h"
#include "platform/routine/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

class ChangeBulbGame : public ChoreAbstractClass {
  DW_COMPONENT(ChangeBulbGame)

 public:
  eng::Ref<eng::GameObject> g_OldBulb;
  eng::Ref<eng::GameObject> g_NewBulb;
  eng::Ref<eng::GameObject> g_Wire;
  eng::Ref<eng::GameObject> g_WireMove;
  eng::Ref<eng::GameObject> g_Hand;
  eng::Ref<eng::GameObject> g_ChangeTheBulbText;
  int CurrentGameComponent = 0;
  bool IsHandInMotion = false;
  glm::vec3 handStartPos{0.0f};
  glm::vec3 handEndPos{0.0f};
  float progress = 0.0f;

  void Initialize() override {}
  void StartGame() override;
  void EndGame() override;

  void StartGameComponent();
  void Callbacks();
  void HandAnimationCallback();

  void OnEnable() override { StartGame(); }
  void Update() override;

 private:
  eng::Routine AnimateHandMotion();
  eng::Routine AnimateHandScale();
  void SetNewBulbLit(bool lit);
  void StopHandMotion();
};
