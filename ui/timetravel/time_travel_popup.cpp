/*
 * Fills the time-travel offers from the store record and handles their purchase. Init runs once,
 * on the first activation, and gives each row its offer's position as index; a tap reads the
 * record again and uses that index to find the price and seconds. Both the diamond and the
 * advertisement path hide the popup before they ask the game manager to travel.
 */
#include "ui/timetravel/time_travel_popup.h"

#include <algorithm>
#include <string>

#include "core/config/config_manager.h"
#include "core/config/game_config.h"
#include "core/data/game_data.h"
#include "core/game/game_manager.h"
#include "platform/log/log.h"
#include "platform/scene/destroy.h"
#include "services/analytics/analytics_manager_extension.h"
#include "ui/popups/popup_extensions.h"

using MyCurrency::IdleCurrency;

namespace {

void ClickSound() {
  if (GameManager* gm = GameManager::Instance()) gm->PlayButtonClickedSound();
}

void SetText(const eng::Ref<eng::Text>& text, std::string value) {
  if (eng::Text* t = text.Get()) t->SetText(std::move(value));
}

// The caller supplies the fallback because a reference is returned: it must live as long as the
// result is used.
GameData& Data(GameData& fallback) {
  GameManager* gm = GameManager::Instance();
  return gm && gm->gameData ? *gm->gameData : fallback;
}

}  // namespace

TimeTravelPopup::TimeTravelPopup() {
  RegisterMethod("Display", [this] { Display(); });
}

void TimeTravelPopup::Display() { GetGameObject()->SetActive(true); }

void TimeTravelPopup::Hide() { eng::Destroy(GetGameObject()); }

void TimeTravelPopup::OnEnable() {
  // Later activations keep the labels and listeners from the first one, so the incomes shown are
  // those of the first opening.
  if (initialized_) return;
  initialized_ = true;
  Init();
}

const StoreData& TimeTravelPopup::Store() const {
  // Static, so the reference stays valid after the return when no configuration is loaded.
  static const StoreData compiled{};
  const auto& config = ConfigManager<GameConfigSystem::GameConfig>::GetConfig();
  return config ? config->storeData : compiled;
}

void TimeTravelPopup::Init() {
  const StoreData store = Store();
  GameData fallback;
  const IdleCurrency income = Data(fallback).CurrentUnitsGeneratedPerSecond();

  if (eng::Button* close = closeBtn.Get()) {
    close->onClick.RemoveAllListeners();
    close->onClick.AddListener([this] {
      Hide();
      ClickSound();
    });
  }

  // The shortest of the three lists decides. With 5 times, 3 prices and 4 rows, offers is 3: the
  // fourth row is hidden and the error is logged. Spare rows alone are not an error.
  const std::size_t offers = std::min(
      {timeTravelListItems.size(), store.TimeTravelSec.size(), store.TimeTravelDiamondsPrice.size()});
  if (offers < store.TimeTravelSec.size()) {
    eng::Log::Error("TimeTravelPopup: {0} offers with {1} prices and {2} rows; showing {3}",
                    store.TimeTravelSec.size(), store.TimeTravelDiamondsPrice.size(),
                    timeTravelListItems.size(), offers);
  }
  for (std::size_t i = 0; i < timeTravelListItems.size(); ++i) {
    TimeTravelListItem* item = timeTravelListItems[i].Get();
    if (!item) continue;
    if (i >= offers) {
      item->GetGameObject()->SetActive(false);
      continue;
    }
    item->index = static_cast<int>(i);
    SetText(item->timeTravelCashText, std::to_string(store.TimeTravelSec[i]) + " Sec Time Travel");
    SetText(item->diamondPriceText, std::to_string(store.TimeTravelDiamondsPrice[i]));
    // The cash is the income per second at this moment times the offer's seconds: 10 per second
    // over 60 seconds shows 600.
    SetText(item->timeTravelSecText, (income * store.TimeTravelSec[i]).ToStringInCurrency());
    if (eng::Button* b = item->button.Get()) {
      b->onClick.RemoveAllListeners();
      // The click holds a Ref instead of the bare pointer, so a row that is gone by then is
      // skipped.
      eng::Ref<TimeTravelListItem> row(item);
      b->onClick.AddListener([this, row] {
        if (row) OnTimeTravelItemClicked(row.Get());
      });
    }
  }

  if (TimeTravelListItem* ad = timeTravelUsingAd.Get()) {
    SetText(ad->timeTravelSecText, std::to_string(store.timeTravelUsingAdsec) + " Sec");
    SetText(ad->timeTravelCashText, (income * store.timeTravelUsingAdsec).ToStringInCurrency());
    if (eng::Button* b = ad->button.Get()) {
      b->onClick.RemoveAllListeners();
      b->onClick.AddListener(eng::Delegate<>(this, &TimeTravelPopup::OnAdBtnClicked));
    }
  }
}

void TimeTravelPopup::OnTimeTravelItemClicked(TimeTravelListItem* item) {
  ClickSound();
  if (!item) return;
  const StoreData store = Store();
  const auto i = static_cast<std::size_t>(item->index);
  // The record may differ from the one the rows were filled from, so the index is checked again.
  // The sign is tested on the int, since the cast turns a negative index into a huge unsigned
  // value.
  if (item->index < 0 || i >= store.TimeTravelSec.size() || i >= store.TimeTravelDiamondsPrice.size()) {
    eng::Log::Error("TimeTravelPopup: no offer {0}", item->index);
    return;
  }
  GameData fallback;
  GameData& data = Data(fallback);
  const float price = static_cast<float>(store.TimeTravelDiamondsPrice[i]);
  // A balance equal to the price is enough: 50 diamonds buy an offer of 50 and leave 0.
  if (data.CurrentDiamonds() < price) {
    PopupExtensions::DisplayAutoDestroyPopup("Not enough diamonds");
    return;
  }
  data.SetCurrentDiamonds(data.CurrentDiamonds() - price);
  // From here on only locals are used, as the popup is being destroyed; the seconds come from the
  // local copy of the record.
  Hide();
  if (GameManager* gm = GameManager::Instance()) gm->DoTimeTravel(store.TimeTravelSec[i], nullptr);
}

void TimeTravelPopup::OnAdBtnClicked() {
  ClickSound();
  GameManager* gm = GameManager::Instance();
  if (!gm) {
    PopupExtensions::DisplayAutoDestroyPopup("Ad not available");
    return;
  }
  const int seconds = Store().timeTravelUsingAdsec;
  // The popup can be closed while the advertisement runs, so the callback holds a Ref and its own
  // copy of the seconds. The travel is paid even if the popup is gone; only the Hide is skipped.
  eng::Ref<TimeTravelPopup> self(this);
  gm->DisplayAd([self, seconds](bool shown) {
    if (!shown) {
      PopupExtensions::DisplayAutoDestroyPopup("Ad not available");
      return;
    }
    if (TimeTravelPopup* popup = self.Get()) popup->Hide();
    AnalyticsManagerExtension::TriggerEventForRewardVideo("free_timetravel");
    if (GameManager* live = GameManager::Instance()) live->DoTimeTravel(seconds, nullptr);
  });
}
