#pragma once
// The run of the executable, kept out of main() so that the game registers into it and tests
// can call it:
//
//   int main(int argc, char** argv) {
//     eng::AppSetup setup;
//     setup.registerScenes = RegisterGameScenes;  // build index -> builder
//     return eng::RunApp(argc, argv, setup);
//   }
//
// It sets the data folder, makes the back end (headless with --headless or when no windowed one
// is given), registers the scenes, loads `firstScene` (none registered: an empty scene), runs
// frames until --frames/--seconds are used up or a quit is asked for (Application::Quit, the
// window closing, SIGINT/SIGTERM), and returns the process exit code.
#include <functional>
#include <memory>
#include <string>

#include "platform/app/app_options.h"
#include "platform/scene/backend.h"
#include "platform/scene/engine.h"

namespace eng {

struct AppSetup {
  std::function<void(SceneManager&)> registerScenes;
  std::function<std::unique_ptr<Backend>(const AppOptions&)> makeWindowedBackend;
  // Writes the last frame to a file; false (logged by the caller) when it could not.
  std::function<bool(Backend&, const std::string& file)> writeScreenshot;
  int firstScene = 0;
  double headlessFrameDelta = 1.0 / 60.0;
  EngineConfig engine{};
};

int RunApp(const AppOptions& options, const AppSetup& setup);
// Makes a write past the file-size limit fail (EFBIG) instead of ending the process. RunApp calls it.
void IgnoreFileSizeSignal();
int RunApp(int argc, char** argv, const AppSetup& setup);

}  // namespace eng
