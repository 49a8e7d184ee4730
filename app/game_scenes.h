#pragma once
// The registry of the game's scenes by build index (0 loading, 1 house, 2 chores, 3 wood shop,
// 4 reset), and the set-up main() runs the game with.
#include "platform/app/app_runner.h"

void RegisterGameScenes(eng::SceneManager& scenes);
// The scene registry, the windowed back end and the per-frame drive of the services. The services
// themselves are made before the run (GameProcess::Begin) and released after it (GameProcess::End).
eng::AppSetup GameAppSetup();
// The whole run of the executable: the process start-up, the frames, the orderly end.
int RunGame(const eng::AppOptions& options);
