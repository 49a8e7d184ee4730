/*
 * Feeds the inherited countdown with the last wood-shop visit and the configured gap, and ties the
 * button to the house HUD.
 */
#include "woodshop/button/wood_shop_button.h"

#include "chores/button/launch_slot.h"
#include "core/data/game_data.h"
#include "platform/time/clock.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"
#include "ui/hud/bottom_button_layout.h"
#include "ui/hud/gameplay_screen.h"
#include "woodshop/host/wood_shop_host_hooks.h"

// With a gap of 300 seconds, a visit at 12:00 leaves 60 seconds at 12:04 and -60 at 12:06.
eng::TimeSpan WoodShopButton::GetRemainingTime() {
  const double gap = WoodShopHostHooks::WoodGameGamesConfig().timeGapFrequencyInSec;
  return (GameData().LastWoodCutterPlayedTime() + eng::TimeSpan::FromSeconds(gap)) - eng::Clock::Now();
}

void WoodShopButton::UpdateTimer() {
  UpdateTimerFor(GameData().LastWoodCutterPlayedTime(),
                 WoodShopHostHooks::WoodGameGamesConfig().timeGapFrequencyInSec);
}

WoodShopButton* WoodShopButton::Attach(GameplayScreen& screen) {
  auto* button = LaunchSlot::Attach<WoodShopButton>(screen.bottomButtonLayout.Get(), "WoodShop",
                                                    BottomButtonLayout::ButtonType::Furniture);
  // When the slot yields no button, the HUD's furnitureButton keeps its earlier value.
  if (button) screen.furnitureButton = button;
  return button;
}
