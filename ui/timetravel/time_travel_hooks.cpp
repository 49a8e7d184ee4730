/*
 * Fills four of the coordinator's hooks with lambdas that capture nothing and do nothing, or
 * answer false, when their screen is not found.
 */
#include "ui/timetravel/time_travel_hooks.h"

#include <utility>

#include "core/game/house_scene_hooks.h"
#include "ui/timetravel/time_travel_screen.h"
#include "ui/timetravel/wellcome_screen.h"

namespace TimeTravelHooks {

void Install(HouseSceneHooks& hooks) {
  hooks.displayWelcomeBack = [](eng::TimeSpan away) {
    WellcomeScreen* screen = BaseScreenManager::GetScreen<WellcomeScreen>();
    // CalculateData runs before the screen is shown and can refuse the absence, in which case
    // nothing appears.
    if (screen && screen->CalculateData(away)) screen->Display();
  };
  hooks.isWelcomeBackActive = [] {
    WellcomeScreen* screen = BaseScreenManager::GetScreen<WellcomeScreen>();
    return screen && screen->IsActive();
  };
  hooks.displayTimeTravel = [](const std::string& amount, int seconds, std::function<void()> confirm) {
    if (TimeTravelScreen* screen = BaseScreenManager::GetScreen<TimeTravelScreen>()) {
      // The confirm action is handed on to the screen and is not run here.
      screen->Display(amount, seconds, std::move(confirm));
    }
  };
  hooks.hideTimeTravel = [] {
    if (TimeTravelScreen* screen = BaseScreenManager::GetScreen<TimeTravelScreen>()) screen->Hide();
  };
}

}  // namespace TimeTravelHooks
