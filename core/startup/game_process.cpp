#include "core/startup/game_process.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "core/config/constants.h"
#include "core/startup/game_loader.h"
#include "platform/app/application.h"
#include "platform/assets/assets.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/prefs/sqlite_prefs_store.h"
#include "platform/scene/engine.h"
#include "platform/services/services.h"
#include "platform/time/time.h"
#include "services/remoteconfig/startup_deadline.h"

namespace {

// The run's own time (unscaled frame time), published once per frame for the remote configuration's
// dependency check, which answers on its worker thread after its delay in that time. A headless run's
// frames take microseconds; a delay in wall time would let thousands of frames pass before the check
// answers, while the fetch and every other service delay already count in frame time.
class RunClock {
 public:
  void Publish(double seconds) {
    {
      std::lock_guard lock(mutex_);
      now_ = seconds;
    }
    changed_.notify_all();
  }
  double Now() {
    std::lock_guard lock(mutex_);
    return now_;
  }
  // Waits until the run's time reaches `seconds`; false when the run ends first.
  bool WaitUntil(double seconds) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return now_ >= seconds || stopping_; });
    return !stopping_;
  }
  void Stop() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  double now_ = 0.0;
  bool stopping_ = false;
};

std::shared_ptr<RunClock>& CurrentRunClock() {
  static std::shared_ptr<RunClock> clock;
  return clock;
}

}  // namespace

eng::ServiceSettings GameProcess::LoadSettings(const std::filesystem::path& dataDir) {
  const std::filesystem::path own = dataDir / std::string(eng::kServiceSettingsFileName);
  std::error_code ec;
  if (std::filesystem::exists(own, ec)) return eng::ServiceSettings::Load(own);
  if (std::optional<std::filesystem::path> shipped = eng::Assets::Resolve("services/services")) {
    eng::Log::Info("No services settings in the data folder; the shipped defaults apply");
    return eng::ServiceSettings::Load(*shipped);
  }
  eng::Log::Warning("No services settings found; the built-in defaults apply");
  return eng::ServiceSettings::Load(own);
}

void GameProcess::Begin(const Options& options) {
  StartupDeadline::SetSimulatedClock(options.simulatedClock);
  std::error_code ec;
  std::filesystem::create_directories(options.dataDir, ec);
  eng::Prefs::SetCurrent(eng::SqlitePrefsStore::OpenFile(options.dataDir / kStoreFileName));

  eng::ServiceContext context;
  context.dataDir = options.dataDir;
  context.headless = options.headless;
  context.simulatedClock = options.simulatedClock;
  context.nowText = options.nowText;
  context.onApplicationPause = [](bool paused) { eng::Application::SetPaused(paused); };
  const eng::ServiceSettings settings = options.settings ? *options.settings : LoadSettings(options.dataDir);
  auto clock = std::make_shared<RunClock>();
  clock->Publish(eng::Time::UnscaledTimeAsDouble());
  CurrentRunClock() = clock;
  const double delaySeconds = settings.remoteConfig.dependencyDelayMs / 1000.0;
  const eng::DependencyStatus status = settings.remoteConfig.dependency;
  // A simulated clock needs no wait here: the service answers at the due time of that clock itself.
  const bool simulated = context.simulatedClock;
  auto probe = [clock, delaySeconds, status, simulated] {
    if (!simulated && !clock->WaitUntil(clock->Now() + delaySeconds)) {
      throw std::runtime_error("the game ended first");
    }
    return status;
  };
  eng::Services::SetCurrent(eng::Services::CreateLocal(context, settings, probe));
  Constants::SetServiceIdentifiers(settings);
  Constants::TEST_MODE = options.developer || settings.developerMode;
  if (Constants::TEST_MODE) eng::Log::Info("Developer mode is on");

  GameLoader::OnGameStart();
  eng::Services::Current().Kit().Start();
}

void GameProcess::AttachToEngine(eng::Engine& engine) {
  engine.AddPhaseHook(eng::FramePhase::Update, [] {
    if (const auto& clock = CurrentRunClock()) clock->Publish(eng::Time::UnscaledTimeAsDouble());
    eng::Services::Current().Update(eng::Time::UnscaledDeltaTime());
  });
}

void GameProcess::End() {
  GameLoader::Shutdown();
  eng::PrefsStore& store = eng::Prefs::Current();
  if (store.IsPersistent()) store.Checkpoint();
  eng::Prefs::SetCurrent(nullptr);
  // Releasing the services joins the remote configuration's dependency check, which must not wait
  // for frames that no longer come.
  if (auto& clock = CurrentRunClock()) {
    clock->Stop();
    clock.reset();
  }
  eng::Services::SetCurrent(nullptr);
  eng::Log::Info("GameProcess: the saved game is checkpointed and closed");
}
