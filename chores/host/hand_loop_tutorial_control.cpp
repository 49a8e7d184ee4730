/*
 * Shows a canvas and stores a callback; a press seen in Update runs the callback first and hides
 * the canvas afterwards.
 */
#include "chores/host/hand_loop_tutorial_control.h"

#include "platform/input/input.h"

void HandLoopTutorialControl::InitiateHandLoop(std::function<void()> complete) {
  CompleteAction = std::move(complete);
  if (g_HandLoopCanvas) g_HandLoopCanvas->SetActive(true);
}

void HandLoopTutorialControl::Update() {
  if (!eng::Input::GetMouseButtonDown(0) || !CompleteAction) return;
  CompleteAction();
  if (g_HandLoopCanvas) g_HandLoopCanvas->SetActive(false);
}
