#pragma once
// The registry of the game's scenes by build index (0 loading, 1 house, 2 chores, 3 wood shop,
// 4 reset), and the set-up main() runs the game with.
#include "platform/app/app_runner.h"

void RegisterGameScenes(eng::SceneManager& scenes);
// The scene registry, the windowed back end and the per-frame drive of the services. The services
// themselves are made before the run (GameProcess::Begin) and released after it (GameProcess::End).
eng::AppSetup GameAppSetup();
// Exit codes of a game that does not start: no usable data folder, or another game running on it.
inline constexpr int kExitNoDataFolder = 2;
inline constexpr int kExitDataFolderBusy = 3;
// The whole run of the executable: the process start-up, the frames, the orderly end.
int RunGame(const eng::AppOptions& options);
