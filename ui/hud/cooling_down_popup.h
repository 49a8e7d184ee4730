#pragma once
// The popup of a launch button tapped while its cool-down runs: the game's picture, the whole seconds
// left (fixed when shown), a skip button (a rewarded advertisement, wired by the HUD before Display)
// and a close button. Closing destroys it, so a closed one no longer counts as a live popup.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

class CoolingDownPopup : public eng::Component {
  DW_COMPONENT(CoolingDownPopup)

 public:
  eng::SpriteHandle furnitureSprite;
  eng::SpriteHandle choresSprite;
  eng::Ref<eng::Image> image;
  eng::Ref<eng::Text> timerText;
  eng::Ref<eng::Button> adBtn;
  eng::Ref<eng::Button> closeBtn;
  eng::Ref<eng::GameObject> popupParent;

  void Display(bool isfurniture, int timer);
  void Hide();
  void DestoryPopup();
};
