/*
 * Keeps the process-wide application state in one AppState object, which the static methods read
 * and change through State(). The data folder is worked out lazily: DataPath prepares it on the
 * first call and caches either the path or the refusal until SetDataPath or Reset. Pause and quit
 * record the new state first, then tell the current Engine and the event's subscribers, each in
 * its own order. Exceptions from subscribers are logged and stop there.
 */
#include "platform/app/application.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/app/data_folder.h"
#include "platform/assets/assets.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"

#ifndef DW_VERSION
#define DW_VERSION "0.0.0"
#endif

namespace eng {
namespace {

struct AppState {
  std::string version = DW_VERSION;
#ifdef NDEBUG
  bool debug = false;
#else
  bool debug = true;
#endif
  std::filesystem::path dataSet;
  std::filesystem::path dataResolved;
  bool dataRefused = false;  // DataPath logged why the folder cannot be used
  bool paused = false;
  bool quitting = false;
  NetworkReachability reach = NetworkReachability::ReachableViaLocalAreaNetwork;
  Event<bool> onPause;
  Event<> onQuitting;
};

// Built on first use, so code running in other static initialisers can already call Application.
AppState& State() {
  static AppState s;
  return s;
}

}  // namespace

const std::string& Application::Version() { return State().version; }
void Application::SetVersion(std::string v) { State().version = std::move(v); }
bool Application::IsDebugBuild() { return State().debug; }
void Application::SetDebugBuild(bool d) { State().debug = d; }

std::filesystem::path Application::DefaultDataPath() {
  // A variable that is set but empty counts as unset, here and for HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "dwelvora";
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    // Without HOME the password database is asked for the effective user, the same user that
    // DataFolder::Prepare requires as the folder's owner. A user with no entry gives null.
    const passwd* user = getpwuid(geteuid());
    home = user ? user->pw_dir : nullptr;
  }
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "dwelvora";
  return {};  // no folder of the player's own: DataPath says so
}

// The returned reference points into the shared state: after SetDataPath it reads empty until
// DataPath is called again. A refusal is remembered, so the error is logged once rather than on
// each call.
const std::filesystem::path& Application::DataPath() {
  AppState& s = State();
  if (s.dataResolved.empty() && !s.dataRefused) {
    const std::filesystem::path want = s.dataSet.empty() ? DefaultDataPath() : s.dataSet;
    std::string problem;
    if (DataFolder::Prepare(want, problem)) {
      s.dataResolved = want;
    } else {
      // No stand-in folder: one at a fixed place under the temporary folder could have been planted
      // by another user, settings and links included.
      s.dataRefused = true;
      Log::Error("Application: the data folder cannot be used: {0}", problem);
    }
  }
  return s.dataResolved;
}

// Forgets both the cached path and an earlier refusal, so the next DataPath call checks the new
// folder. An empty folder goes back to DefaultDataPath.
void Application::SetDataPath(std::filesystem::path folder) {
  State().dataSet = std::move(folder);
  State().dataResolved.clear();
  State().dataRefused = false;
}

std::filesystem::path Application::AssetsPath() { return Assets::Root(); }

void Application::SetPaused(bool paused) {
  AppState& s = State();
  if (s.paused == paused) return;
  // Stored before anyone is told, so handlers see the new value from IsPaused, and a handler that
  // sets the same value again returns above.
  s.paused = paused;
  if (Engine* e = Engine::Current()) e->SetPaused(paused);
  try {
    s.onPause.Invoke(paused);
  } catch (const std::exception& ex) {
    Log::Exception("Application.onPause", ex);
  } catch (...) {
    Log::Exception("Application.onPause", "unknown exception");
  }
}

bool Application::IsPaused() { return State().paused; }

void Application::Quit() {
  AppState& s = State();
  if (s.quitting) return;
  // Set before the handlers run, so one that calls Quit itself does not raise the event again.
  s.quitting = true;
  try {
    s.onQuitting.Invoke();
  } catch (const std::exception& ex) {
    Log::Exception("Application.onQuitting", ex);
  } catch (...) {
    Log::Exception("Application.onQuitting", "unknown exception");
  }
  // Comes after the handlers, which is why their exceptions are caught above. With no engine the
  // flag alone remains, and the run loop reads it through IsQuitting.
  if (Engine* e = Engine::Current()) e->RequestQuit();
}

bool Application::IsQuitting() { return State().quitting; }

NetworkReachability Application::InternetReachability() { return State().reach; }
void Application::SetInternetReachability(NetworkReachability r) { State().reach = r; }

Event<bool>& Application::onPause() { return State().onPause; }
Event<>& Application::onQuitting() { return State().onQuitting; }

void Application::Reset() {
  AppState& s = State();
  // Assigned in place, so references from State() and the event accessors still point at the same
  // objects.
  s = AppState{};
}

}  // namespace eng
