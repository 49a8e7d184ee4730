/*
 * Starts and ends the chore for the host, activating the root before the manager starts and ending
 * the manager before the root is deactivated.
 */
#include "chores/breakfast/breakfast_system.h"

#include "chores/breakfast/breakfast_manager.h"

void BreakfastSystem::StartGame() {
  if (gameRoot) gameRoot->SetActive(true);
  if (manager) manager->StartMyGame();
  InputActive = true;
}

void BreakfastSystem::EndGame() {
  if (manager) manager->EndGame();
  if (gameRoot) gameRoot->SetActive(false);
  InputActive = false;
}

void BreakfastSystem::SetEndCam() {
  if (!manager) return;
  manager->IsFingerDown = false;
  manager->StopRoutine();
}
