#pragma once
// The time-travel offers: a fixed number of seconds of income paid at once, bought with diamonds or
// with a rewarded advertisement. A fresh popup is made for each opening
// (GameManager::GetTimeTravelPopupInstance, opened by the HUD through its "Display" method) and
// destroyed by its close button, a purchase or a paid advertisement. It fills itself when it first
// becomes active.
//
// The offers come from the store record; a remote record with more offers than rows, or fewer prices
// than offers, shows only the offers it can price and hides the spare rows.
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "ui/timetravel/time_travel_list_item.h"

struct StoreData;

class TimeTravelPopup : public eng::Component {
  DW_COMPONENT(TimeTravelPopup)

 public:
  std::vector<eng::Ref<TimeTravelListItem>> timeTravelListItems;
  eng::Ref<TimeTravelListItem> timeTravelUsingAd;
  eng::Ref<eng::Button> closeBtn;

  TimeTravelPopup();

  void Display();
  // Destroys the popup.
  void Hide();
  void Init();
  void OnTimeTravelItemClicked(TimeTravelListItem* item);
  void OnAdBtnClicked();

  void OnEnable() override;

 private:
  const StoreData& Store() const;

  bool initialized_ = false;
};
