#include "woodshop/screens/my_level_completed_screen.h"

#include "platform/scene/game_object.h"

void MyLevelCompletedScreen::OnEnable() {
  if (closeButton) closeButton->GetGameObject()->SetActive(false);
  // A named call belongs to this component: it dies with the screen and is cancelled on hide.
  Invoke("ShowClose", kCloseDelaySeconds, [this] {
    if (isRVForClaim && closeButton) closeButton->GetGameObject()->SetActive(true);
  });
}

void MyLevelCompletedScreen::OnDisable() { CancelInvoke("ShowClose"); }
