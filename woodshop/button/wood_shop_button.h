#pragma once
// The wood-shop button of the house HUD: the chores button's ring, countdown and pulse, counted from
// the last wood-shop visit with the wood shop's own cool-down.
//
//   WoodShopButton* wood = WoodShopButton::Attach(screen);   // on "BottomBar/WoodShop"; sets furnitureButton
#include "chores/button/chores_button.h"

class GameplayScreen;

class WoodShopButton : public ChoresButton {
  DW_COMPONENT(WoodShopButton)

 public:
  // (last visit + cool-down) - now; negative once the cool-down is over.
  eng::TimeSpan GetRemainingTime() override;
  void UpdateTimer() override;

  // Puts the button, its ring and its countdown on the bottom bar's "WoodShop" slot and makes it the
  // HUD's furniture button; nullptr when the HUD has no such slot.
  static WoodShopButton* Attach(GameplayScreen& screen);
};
