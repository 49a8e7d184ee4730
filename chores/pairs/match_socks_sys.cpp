#include "chores/pairs/match_socks_sys.h"

void matchSocksSys::StartGame() { GetGameObject()->SetActive(true); }

void matchSocksSys::EndGame() {
  if (view) view->SetActive(false);
  GetGameObject()->SetActive(false);
}

void matchSocksSys::OnEnable() {
  if (view) view->SetActive(true);
}

void matchSocksSys::OnDisable() {
  // The view may already be going with the scene.
  if (view && !view->IsDestroying()) view->SetActive(false);
}
