#pragma once
// What the process does around the frames: before the first scene it opens the saved game, makes
// the local service stand-ins the current services, takes their identifiers, registers the loader's
// load-time hook and starts the kit (which, like a device kit, initialises itself at application
// start); once frames run, the services are driven once per frame; after the last frame the store
// is checkpointed and closed and the services are released.
//
//   GameProcess::Begin({dataDir, headless});
//   ... engine made ...  GameProcess::AttachToEngine(engine);  ... frames ...
//   GameProcess::End();
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/services/service_settings.h"

namespace eng {
class Engine;
}

class GameProcess {
 public:
  static constexpr const char* kStoreFileName = "prefs.db";

  struct Options {
    std::filesystem::path dataDir;
    bool headless = true;
    // The game's clock is simulated (a headless run of the executable): start-up deadlines and the
    // services' worker answers count in it (see StartupDeadline, ServiceContext::simulatedClock).
    bool simulatedClock = false;
    // Settings in memory; empty: "<dataDir>/services.json", else the shipped default settings.
    std::optional<eng::ServiceSettings> settings;
    // Local time text of the service records; empty: the system clock.
    std::function<std::string()> nowText;
    // Developer mode from the command line; the settings' "developerMode" also turns it on.
    bool developer = false;
  };

  static void Begin(const Options& options);
  // Drives the services from the engine's update phase; the hook goes with the engine.
  static void AttachToEngine(eng::Engine& engine);
  static void End();

  // The settings Begin reads when none are given: the data folder's, else the shipped defaults.
  static eng::ServiceSettings LoadSettings(const std::filesystem::path& dataDir);
};
