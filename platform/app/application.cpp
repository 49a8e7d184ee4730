#include "platform/app/application.h"

#include <cstdlib>
#include <system_error>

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
  bool paused = false;
  bool quitting = false;
  NetworkReachability reach = NetworkReachability::ReachableViaLocalAreaNetwork;
  Event<bool> onPause;
  Event<> onQuitting;
};

AppState& State() {
  static AppState s;
  return s;
}

bool MakeFolder(const std::filesystem::path& p) {
  std::error_code ec;
  std::filesystem::create_directories(p, ec);
  if (ec || !std::filesystem::is_directory(p)) {
    Log::Error("Application: the data folder '{0}' cannot be made ({1})", p.string(),
               ec ? ec.message() : std::string("not a folder"));
    return false;
  }
  return true;
}

}  // namespace

const std::string& Application::Version() { return State().version; }
void Application::SetVersion(std::string v) { State().version = std::move(v); }
bool Application::IsDebugBuild() { return State().debug; }
void Application::SetDebugBuild(bool d) { State().debug = d; }

std::filesystem::path Application::DefaultDataPath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "dwelvora";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "dwelvora";
  return std::filesystem::temp_directory_path() / "dwelvora";
}

const std::filesystem::path& Application::DataPath() {
  AppState& s = State();
  if (s.dataResolved.empty()) {
    std::filesystem::path want = s.dataSet.empty() ? DefaultDataPath() : s.dataSet;
    if (!MakeFolder(want)) {
      want = std::filesystem::temp_directory_path() / "dwelvora-data";
      Log::Warning("Application: using '{0}' as the data folder instead", want.string());
      MakeFolder(want);
    }
    s.dataResolved = want;
  }
  return s.dataResolved;
}

void Application::SetDataPath(std::filesystem::path folder) {
  State().dataSet = std::move(folder);
  State().dataResolved.clear();
}

std::filesystem::path Application::AssetsPath() { return Assets::Root(); }

void Application::SetPaused(bool paused) {
  AppState& s = State();
  if (s.paused == paused) return;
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
  s.quitting = true;
  try {
    s.onQuitting.Invoke();
  } catch (const std::exception& ex) {
    Log::Exception("Application.onQuitting", ex);
  } catch (...) {
    Log::Exception("Application.onQuitting", "unknown exception");
  }
  if (Engine* e = Engine::Current()) e->RequestQuit();
}

bool Application::IsQuitting() { return State().quitting; }

NetworkReachability Application::InternetReachability() { return State().reach; }
void Application::SetInternetReachability(NetworkReachability r) { State().reach = r; }

Event<bool>& Application::onPause() { return State().onPause; }
Event<>& Application::onQuitting() { return State().onQuitting; }

void Application::Reset() {
  AppState& s = State();
  s = AppState{};
}

}  // namespace eng
