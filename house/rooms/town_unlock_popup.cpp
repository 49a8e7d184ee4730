/*
 * Shows the home progress as a bar and a percentage that climb together. Display activates the
 * object; Start reads the totals once from RoomsHost and starts one tween, whose steps pass
 * through OnProgressUpdate to both widgets. Progress made while the popup is open is therefore not
 * picked up.
 */
#include "house/rooms/town_unlock_popup.h"

#include <cfenv>
#include <cmath>
#include <memory>

#include "core/util/game_utility.h"
#include "house/rooms/rooms_host.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"
#include "services/analytics/analytics_manager.h"

namespace {

// Nearest whole number with halves to the even neighbour (12.5 -> 12, 13.5 -> 14).
int RoundHalfToEven(float v) {
  // nearbyint follows the current rounding mode, so the mode is set for this one call and then put
  // back for the rest of the thread.
  const int saved = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const float r = std::nearbyint(v);
  std::fesetround(saved);
  return static_cast<int>(r);
}

}  // namespace

TownUnlockPopup::TownUnlockPopup() {
  RegisterMethod("Display", [this] { Display(); });
}

void TownUnlockPopup::Display() { GetGameObject()->SetActive(true); }

void TownUnlockPopup::Start() {
  if (eng::Button* close = closeButton.Get()) {
    close->onClick.AddListener(eng::Delegate<>(this, &TownUnlockPopup::OnHideClicked));
  }
  const auto [total, made] = RoomsHost::Get().GetHomeProgress();
  AnalyticsManager::LogCustomEvent("town_unlock_clicked");
  // The casts come before the division, as whole numbers would give 0 for any unfinished home. 30
  // made of 120 gives 0.25, shown as 25%.
  const float goal = total > 0 ? static_cast<float>(made) / static_cast<float>(total) : 0.0f;
  // Shared by the tween's getter and setter, which are both used after Start has returned.
  auto value = std::make_shared<float>(0.0f);
  OnProgressUpdate(0.0f);
  eng::Ref<TownUnlockPopup> self(this);
  eng::Tweens::To([value] { return *value; },
                  [value, self](float p) {
                    *value = p;
                    // The popup can be closed during the count, so the reference is checked before
                    // each use.
                    if (self) self->OnProgressUpdate(p);
                  },
                  goal, kCountUpTime)
      .SetEase(eng::Ease::Linear)
      .SetTarget(this);
}

void TownUnlockPopup::OnProgressUpdate(float p) {
  if (eng::Image* bar = homeProgressImage.Get()) bar->SetFillAmount(p);
  if (eng::Text* text = homeProgressText.Get())
    text->SetText(GameUtility::ToPercentage(RoundHalfToEven(p * 100.0f)));
}

void TownUnlockPopup::OnHideClicked() {
  RoomsHost::Get().PlayButtonClickedSound();
  // Hidden first, so it leaves the screen whenever the destruction takes effect.
  GetGameObject()->SetActive(false);
  eng::Destroy(GetGameObject());
}
