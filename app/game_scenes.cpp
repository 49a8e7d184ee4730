/*
 * Takes the game from parsed options to an exit code. RunGame settles the data and asset folders,
 * locks the data folder, begins the services, runs the frames and ends the services. The set-up it
 * gives the runner carries a callback that registers the scenes and then ties the services to the
 * engine.
 */
#include "app/game_scenes.h"

#include "core/startup/game_process.h"
#include "platform/app/app_runner.h"
#include "platform/app/application.h"
#include "platform/app/data_folder.h"
#include "platform/assets/assets.h"
#include "platform/backends/desktop_backend.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "scenes/loading/loading_scene_builder.h"
#include "scenes/reset/reset_scene_builder.h"
#ifdef DW_HAVE_HOUSE_SCENE
#include "scenes/chores/chores_scene.h"
#include "scenes/house/house_scene.h"
#include "scenes/woodshop/woodshop_scene.h"
#endif

void RegisterGameScenes(eng::SceneManager& scenes) {
  RegisterLoadingScene(scenes);
#ifdef DW_HAVE_HOUSE_SCENE
  HouseScene::Register(scenes);
  // Scenes 2 (chores) and 3 (wood shop) are loaded over the house by their hosts.
  ChoresScene::Register(scenes);
  WoodShopScene::Register(scenes);
#endif
  RegisterResetScene(scenes);
}

eng::AppSetup GameAppSetup() {
  eng::AppSetup setup;
  setup.registerScenes = [](eng::SceneManager& scenes) {
    RegisterGameScenes(scenes);
    // With no current engine the scenes are still registered and only the services stay
    // unattached.
    if (eng::Engine* engine = eng::Engine::Current()) GameProcess::AttachToEngine(*engine);
  };
  setup.makeWindowedBackend = [](const eng::AppOptions&) { return eng::CreateDesktopBackend(); };
  setup.writeScreenshot = eng::WriteDesktopScreenshot;
  setup.firstScene = kLoadingSceneIndex;
  return setup;
}

int RunGame(const eng::AppOptions& options) {
  // Help goes to the runner before a folder is set or locked, so a game already running does not
  // block it.
  if (options.help) return eng::RunApp(options, GameAppSetup());
  eng::IgnoreFileSizeSignal();
  // The override has to come before DataPath is read below, or the lock and the services would get
  // another folder.
  if (!options.dataDir.empty()) eng::Application::SetDataPath(options.dataDir);
  if (!options.assetsDir.empty()) eng::Assets::SetRoot(options.assetsDir);
  const std::filesystem::path& dataDir = eng::Application::DataPath();
  if (dataDir.empty()) {
    eng::Log::Error("Dwelvora cannot start without a data folder of its own; choose one with --data-dir");
    return kExitNoDataFolder;
  }
  // One game per data folder: two would each count the income and overwrite each other's progress.
  std::string problem;
  // The lock is a local of RunGame, so it is held until after GameProcess::End and released on
  // return.
  const std::unique_ptr<eng::DataFolderLock> lock = eng::DataFolderLock::Acquire(dataDir, problem);
  if (!lock) {
    eng::Log::Error("Dwelvora: {0}; this copy stops without touching it", problem);
    return kExitDataFolderBusy;
  }
  GameProcess::Options process;
  process.dataDir = dataDir;
  process.headless = options.headless;
  process.simulatedClock = options.headless;
  process.developer = options.developer;
  GameProcess::Begin(process);
  const int code = eng::RunApp(options, GameAppSetup());
  GameProcess::End();
  return code;
}
