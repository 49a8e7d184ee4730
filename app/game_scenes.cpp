#include "app/game_scenes.h"

#include "platform/backends/desktop_backend.h"

void RegisterGameScenes(eng::SceneManager& scenes) {
  // No scene is authored yet; the engine then runs over an empty scene.
  (void)scenes;
}

eng::AppSetup GameAppSetup() {
  eng::AppSetup setup;
  setup.registerScenes = RegisterGameScenes;
  setup.makeWindowedBackend = [](const eng::AppOptions&) { return eng::CreateDesktopBackend(); };
  setup.writeScreenshot = eng::WriteDesktopScreenshot;
  setup.firstScene = 0;
  return setup;
}
