#pragma once
// What every stand-in needs from its host: where to write, what time it is, whether a person is
// watching, and how to tell the application that a full-screen overlay covers it. The app wires
// these to the engine; tests pass a temporary folder and fixed functions.
#include <filesystem>
#include <functional>
#include <string>

namespace eng {

struct ServiceContext {
  // The writable data folder: settings, state files and the JSON-lines records live here.
  std::filesystem::path dataDir;
  // Headless runs (tests, --headless) follow scripted outcomes, answer prompts by themselves and
  // never launch outside programs.
  bool headless = true;
  // The game's clock is simulated (a headless run of the executable): work a stand-in hands to a
  // worker thread is answered at its due time in that clock, the frame waiting for the worker if it
  // is late, so the run does not depend on how the threads are scheduled.
  bool simulatedClock = false;
  // Local date and time text for records. Empty: the system clock.
  std::function<std::string()> nowText;
  // Raised with true when a full-screen advertisement covers the game and false when it goes away,
  // as a device pauses and resumes the application. Empty: nothing is raised.
  std::function<void(bool paused)> onApplicationPause;

  std::string Now() const;
  void RaisePause(bool paused) const {
    if (onApplicationPause) onApplicationPause(paused);
  }
  std::filesystem::path File(const std::string& name) const { return dataDir / name; }
};

}  // namespace eng
