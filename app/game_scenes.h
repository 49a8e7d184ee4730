#pragma once
// The registry of the game's scenes by build index (0 loading, 1 house, 2 chores, 3 wood shop,
// 4 reset). The scenes module adds its builders here as they are written.
#include "platform/app/app_runner.h"

void RegisterGameScenes(eng::SceneManager& scenes);
// The set-up main() runs with: the scene registry and, once it exists, the windowed back end.
eng::AppSetup GameAppSetup();
