#include "woodshop/button/wood_shop_button.h"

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

eng::TimeSpan WoodShopButton::GetRemainingTime() {
  const double gap = WoodShopHostHooks::WoodGameGamesConfig().timeGapFrequencyInSec;
  return (GameData().LastWoodCutterPlayedTime() + eng::TimeSpan::FromSeconds(gap)) - eng::Clock::Now();
}

void WoodShopButton::UpdateTimer() {
  UpdateTimerFor(GameData().LastWoodCutterPlayedTime(),
                 WoodShopHostHooks::WoodGameGamesConfig().timeGapFrequencyInSec);
}

WoodShopButton* WoodShopButton::Attach(GameplayScreen& screen) {
  BottomButtonLayout* bar = screen.bottomButtonLayout.Get();
  eng::Transform* slot = bar ? bar->GetTransform()->Find("WoodShop") : nullptr;
  if (!slot) return nullptr;
  auto* button = slot->GetGameObject()->AddComponent<WoodShopButton>();
  button->button = slot->GetGameObject()->GetComponent<eng::Button>();
  if (eng::Transform* icon = slot->Find("Icon"))
    button->icon = icon->GetGameObject()->GetComponent<eng::Image>();
  for (const BottomButtonLayout::BtnItem& item : bar->btnItems) {
    if (item.buttonType != BottomButtonLayout::ButtonType::Furniture) continue;
    button->activeSprite = item.activeSprite;
    button->disableSprite = item.disableSprite;
  }

  eng::RectTransform* ring = eng::CreateUiObject("Progress", slot);
  ring->Set(glm::vec2(0.5f, 1.0f), glm::vec2(0.5f, 1.0f), glm::vec2(0.5f, 1.0f), glm::vec2(0.0f, -12.0f),
            glm::vec2(110.0f));
  auto* fill = ring->GetGameObject()->AddComponent<eng::Image>();
  fill->SetColor(glm::vec4(0.1f, 0.1f, 0.1f, 0.45f));
  fill->SetRaycastTarget(false);
  eng::RectTransform* timer = eng::CreateUiObject("Timer", ring->GetTransform());
  eng::StretchToParent(timer);
  auto* text = timer->GetGameObject()->AddComponent<eng::Text>();
  text->SetFontSize(32);
  text->SetAlignment(eng::TextAnchor::MiddleCenter);
  text->SetRaycastTarget(false);
  button->progressObj = ring->GetGameObject();
  button->progressImage = fill;
  button->timerText = text;
  ring->GetGameObject()->SetActive(false);
  screen.furnitureButton = button;
  return button;
}
