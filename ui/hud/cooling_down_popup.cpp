/*
 * Fills the popup's picture and seconds when it is displayed, and destroys its whole object when
 * it is closed.
 */
#include "ui/hud/cooling_down_popup.h"

#include <string>

#include "core/game/game_manager.h"
#include "platform/scene/destroy.h"

namespace {

void ClickSound() {
  if (GameManager* gm = GameManager::Instance()) gm->PlayButtonClickedSound();
}

}  // namespace

// Display once per instance: listeners are added without clearing earlier ones, so a second call
// would make one tap play the click twice.
void CoolingDownPopup::Display(bool isfurniture, int timer) {
  GetGameObject()->SetActive(true);
  if (eng::Button* close = closeBtn.Get()) {
    eng::Ref<CoolingDownPopup> self(this);
    close->onClick.AddListener([self] {
      if (self) self->Hide();
    });
    close->onClick.AddListener(&ClickSound);
  }
  if (eng::Button* ad = adBtn.Get()) ad->onClick.AddListener(&ClickSound);
  if (eng::Image* picture = image.Get()) picture->SetSprite(isfurniture ? furnitureSprite : choresSprite);
  if (eng::Text* text = timerText.Get()) text->SetText(std::to_string(timer));
}

void CoolingDownPopup::Hide() { DestoryPopup(); }

void CoolingDownPopup::DestoryPopup() { eng::Destroy(GetGameObject()); }
