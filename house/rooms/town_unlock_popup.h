#pragma once
// The whole-home progress popup: a bar and a percentage that count up from 0 to the share of all units
// made over all units the home can hold. Made by the HUD's town button from the coordinator's template
// (GameManager::GetTownUnlockPopupInstance) and shown with Display(); its close button destroys it.
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class TownUnlockPopup : public eng::Component {
  DW_COMPONENT(TownUnlockPopup)

 public:
  static constexpr float kCountUpTime = 0.5f;

  // Template decoration; nothing reads them.
  std::vector<eng::Ref<eng::Button>> buttons;
  eng::Ref<eng::Button> closeButton;
  eng::Ref<eng::Text> homeProgressText;
  // A filled image.
  eng::Ref<eng::Image> homeProgressImage;

  // "Display" answers by name too: the HUD, in another module, shows the popup that way.
  TownUnlockPopup();
  void Display();
  // Binds the close button, reads the home progress, sends "town_unlock_clicked" and counts the bar up
  // over 0.5 s. A home that can hold no units shows 0% rather than dividing by nothing.
  void Start() override;
  // The bar at p (0..1) and the percentage of p rounded to the nearest whole number, halves to even.
  void OnProgressUpdate(float p);
  void OnHideClicked();
};
