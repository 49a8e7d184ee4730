#pragma once
// Plugs the time-travel result screen and the welcome-back screen into the house coordinator's screen
// hooks. The screens are looked up at each call (BaseScreenManager::GetScreen), so they may be built
// before or after this runs and stay inactive until shown.
//
//   TimeTravelHooks::Install(gm->hooks);
struct HouseSceneHooks;

namespace TimeTravelHooks {

void Install(HouseSceneHooks& hooks);

}  // namespace TimeTravelHooks
