/*
 * Runs the program from parsed options to exit code. RunApp settles the data and assets folders
 * first, then builds a back end and hands it to the Engine, registers and loads scenes, and steps
 * frames until Stop says to end. A signal handler and the loop share one atomic flag, so quitting
 * by signal takes the same path as quitting from code. A std::exception thrown in that sequence is
 * logged and becomes exit code 1.
 */
#include "platform/app/app_runner.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "platform/app/application.h"
#include "platform/assets/assets.h"
#include "platform/log/log.h"
#include "platform/render/gizmos.h"
#include "platform/scene/headless_backend.h"
#include "platform/time/time.h"

namespace eng {
namespace {

std::atomic<bool> gSignalled{false};
// Only sets a flag: Application::Quit runs event handlers and may log, which a signal handler must
// not do. Stop picks the flag up between frames.
extern "C" void OnSignal(int) { gSignalled.store(true); }

// Asked before each frame. Quit returns at once when repeated, so calling it on each check is
// harmless. IsQuitting stays true until Application::Reset, so a later run in the same process
// needs that reset to step any frames.
bool Stop(Engine& e) {
  if (gSignalled.load()) Application::Quit();
  return e.QuitRequested() || Application::IsQuitting();
}

}  // namespace

void IgnoreFileSizeSignal() {
  // Past a file-size limit (ulimit -f) the kernel would end the process at the first write. Ignored,
  // that write fails with EFBIG like one to a full disk: the writer logs it and the game goes on.
  std::signal(SIGXFSZ, SIG_IGN);
}

int RunApp(const AppOptions& options, const AppSetup& setup) {
  if (options.help) {
    std::puts(AppUsage());
    return 0;
  }
  IgnoreFileSizeSignal();
  try {
    if (!options.dataDir.empty()) Application::SetDataPath(options.dataDir);
    if (!options.assetsDir.empty()) {
      std::error_code ec;
      // A wrong folder is reported but still set, so Assets does not quietly search elsewhere.
      if (!std::filesystem::is_directory(options.assetsDir, ec)) {
        Log::Error("--assets-dir '{0}' is not a folder; the game finds none of its assets there",
                   options.assetsDir);
      }
      Assets::SetRoot(options.assetsDir);
    }
    // This call to DataPath prepares the folder, so SetDataPath has to come before it.
    Log::Info("Dwelvora {0}: data folder '{1}'", Application::Version(), Application::DataPath().string());

    std::unique_ptr<Backend> backend;
    if (!options.headless) {
      if (setup.makeWindowedBackend) backend = setup.makeWindowedBackend(options);
      if (!backend) Log::Warning("No windowed back end is available; running headless");
    }
    if (!backend) backend = std::make_unique<HeadlessBackend>(setup.headlessFrameDelta);
    // Asks the back end itself rather than options.headless, since a windowed run may have fallen
    // back to headless above.
    const bool headless = std::string(backend->GetName()) == "headless";

    Engine engine(std::move(backend), setup.engine);
    if (options.gizmos) engine.Service<Gizmos>().SetEnabled(true);
    if (setup.registerScenes) setup.registerScenes(engine.Scenes());
    const bool hasScene = engine.Scenes().IsRegistered(setup.firstScene);
    if (hasScene) {
      engine.Scenes().LoadSceneNow(setup.firstScene);
    } else {
      Log::Info("No scene {0} is registered; running an empty scene", setup.firstScene);
    }

    // Clears a signal left over from an earlier run in this process, which would otherwise end
    // this one before its first frame.
    gSignalled.store(false);
    auto previousInt = std::signal(SIGINT, OnSignal);
    auto previousTerm = std::signal(SIGTERM, OnSignal);

    // --frames wins over --seconds when both are given; 0 frames steps nothing.
    if (options.frames) {
      for (long long i = 0; i < *options.frames && !Stop(engine); ++i) engine.Step();
    } else if (options.seconds) {
      // The small tolerance absorbs rounding: if the frame times add up to a hair under the
      // target, no extra frame is run.
      const double end = Time::State().unscaledTime + *options.seconds - 1e-9;
      while (Time::State().unscaledTime < end && !Stop(engine)) engine.Step();
    } else if (headless && !hasScene) {
      engine.Step();  // nothing to run: one frame shows the engine works, then out
    } else {
      while (!Stop(engine)) engine.Step();
    }

    if (!options.screenshot.empty()) {
      if (headless || !setup.writeScreenshot) {
        Log::Warning("--screenshot needs the windowed back end; no picture written");
      } else if (!setup.writeScreenshot(engine.GetBackend(), options.screenshot)) {
        Log::Error("The screenshot '{0}' could not be written", options.screenshot);
      }
    }
    // Runs that used up their frames or seconds have not quit yet; this raises onQuitting for them
    // while the engine still exists.
    Application::Quit();
    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
    Log::Info("Dwelvora stopped after {0} frames", Time::FrameCount());
    return 0;
  } catch (const std::exception& e) {
    Log::Exception("RunApp", e);
    return 1;
  }
}

int RunApp(int argc, char** argv, const AppSetup& setup) {
  return RunApp(ParseAppOptions(argc, argv), setup);
}

}  // namespace eng
