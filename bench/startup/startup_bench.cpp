// From process start to the house scene active, headless, frames run as fast as they compute, over
// a data folder that a first start (outside the measurement) has set up, as on every later start.
// The time splits into the chain's own work and the frames it waits on purpose (frame counts, the
// services' simulated delays, the asynchronous load, the worker thread's answer): a waiting frame only polls,
// so a frame costing no more than twice the median frame of the chain counts as waiting, every other frame
// and the process start-up as the chain's own work. The house scene is also built alone in the same run, from
// the state loading leaves behind. Budget: the chain's own work costs at most 2x building the house scene
// alone. The process start opens the saved game, whose disk syncs vary with the machine; it is reported on
// its own as well.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_scenes.h"
#include "core/config/config_manager.h"
#include "core/config/constants.h"
#include "core/config/game_config.h"
#include "core/game/game_values.h"
#include "core/startup/game_loader.h"
#include "core/startup/game_process.h"
#include "core/startup/loading_scene.h"
#include "platform/log/log.h"
#include "platform/scene/destroy.h"
#include "platform/scene/engine.h"
#include "platform/scene/headless_backend.h"
#include "platform/scene/scene.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/remoteconfig/remote_config_service_utility.h"

namespace {

using Clock = std::chrono::steady_clock;
using GameConfigSystem::GameConfig;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void ResetProcessState() {
  ConfigManager<GameConfig>::Clear();
  Constants::ResetToDefaults();
  RemoteConfigServiceUtility::ResetForTests();
  AnalyticsManager::ResetForTests();
  GameLoader::Shutdown();
  AdsManager::instance.Reset();
  GameValues::finalHomeElements.clear();
}

std::filesystem::path FreshFolder(int run) {
  auto dir = std::filesystem::temp_directory_path() /
             ("dw_bench_startup_" + std::to_string(::getpid()) + "_" + std::to_string(run));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

bool HouseActive(eng::Engine& engine) {
  eng::Scene* active = engine.Scenes().GetActiveScene();
  return active && active->GetBuildIndex() == 1;
}

struct ChainTimes {
  double total = 0, processStart = 0, own = 0, waits = 0;
  int frames = 0, waitFrames = 0;
};

ChainTimes RunChain(const std::filesystem::path& dir) {
  ResetProcessState();
  ChainTimes t;
  std::vector<double> frameTimes;
  const auto start = Clock::now();
  {
    GameProcess::Options options;
    options.dataDir = dir;
    GameProcess::Begin(options);
    t.processStart = Seconds(Clock::now() - start);
    eng::Engine engine(std::make_unique<eng::HeadlessBackend>(1.0 / 60.0));
    GameProcess::AttachToEngine(engine);
    RegisterGameScenes(engine.Scenes());
    engine.Scenes().LoadSceneNow(0);
    const double setup = Seconds(Clock::now() - start);
    while (!HouseActive(engine) && frameTimes.size() < 100000) {
      const auto f = Clock::now();
      engine.Step();
      frameTimes.push_back(Seconds(Clock::now() - f));
    }
    t.total = Seconds(Clock::now() - start);
    std::vector<double> sorted = frameTimes;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted.empty() ? 0.0 : sorted[sorted.size() / 2];
    t.own = setup;
    for (double ft : frameTimes) {
      if (ft <= 2.0 * median) {
        t.waits += ft;
        ++t.waitFrames;
      } else {
        t.own += ft;
      }
    }
    t.frames = static_cast<int>(frameTimes.size());
  }
  GameProcess::End();
  ResetProcessState();
  return t;
}

// The house scene built on its own over what loading leaves: registered tuning, the live home list
// and the services; the load and the frame that starts its components.
double BuildHouseAlone(const std::filesystem::path& dir) {
  ResetProcessState();
  GameProcess::Options options;
  options.dataDir = dir;
  GameProcess::Begin(options);
  double seconds = 0;
  {
    eng::Engine engine(std::make_unique<eng::HeadlessBackend>(1.0 / 60.0));
    GameProcess::AttachToEngine(engine);
    RegisterGameScenes(engine.Scenes());
    LoadingScene::RegisterConfigIfMissing();
    GameValues::EnsureHomes();
    const auto start = Clock::now();
    engine.Scenes().LoadSceneNow(1);
    engine.Step();
    seconds = Seconds(Clock::now() - start);
  }
  GameProcess::End();
  ResetProcessState();
  return seconds;
}

void BM_StartupToHouse(benchmark::State& state) {
  eng::Log::SetConsoleEnabled(false);
  ChainTimes sum;
  double house = 0;
  int runs = 0;
  // The first start, outside the measurement, makes the saved game and warms files and libraries.
  const auto dir = FreshFolder(0);
  RunChain(dir);
  BuildHouseAlone(dir);
  for (auto _ : state) {
    ChainTimes t = RunChain(dir);
    const double h = BuildHouseAlone(dir);
    state.SetIterationTime(t.total);
    sum.total += t.total;
    sum.processStart += t.processStart;
    sum.own += t.own;
    sum.waits += t.waits;
    sum.frames += t.frames;
    sum.waitFrames += t.waitFrames;
    house += h;
    ++runs;
  }
  const double n = std::max(runs, 1);
  state.counters["total_ms"] = 1000.0 * sum.total / n;
  state.counters["process_start_ms"] = 1000.0 * sum.processStart / n;
  state.counters["own_ms"] = 1000.0 * sum.own / n;
  state.counters["waits_ms"] = 1000.0 * sum.waits / n;
  state.counters["frames"] = sum.frames / n;
  state.counters["wait_frames"] = sum.waitFrames / n;
  state.counters["house_alone_ms"] = 1000.0 * house / n;
  state.counters["own_over_house"] = house > 0 ? sum.own / house : 0.0;
  std::filesystem::remove_all(dir);
  eng::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_StartupToHouse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
