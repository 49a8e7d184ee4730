/*
 * Runs the room's action on a press; without a game manager or step hook, every Index answers.
 */
#include "core/game/on_mouse_down_select_room.h"

#include "core/game/game_manager.h"

void OnMouseDownSelectRoom::OnMouseDown() {
  int step = 0;
  if (GameManager* gm = GameManager::Instance()) {
    if (gm->hooks.currentTutorialStep) step = gm->hooks.currentTutorialStep();
  }
  if (step < 0 && Index != 0) return;
  if (MyAction) MyAction();
}
