// One headless frame of the house scene (the authored home of fifty elements built, the bedroom shown)
// against the same rows' per-frame work called directly in a plain loop. Budget: the frame costs at most
// 2x the loop; the difference is the engine's own work (the walks, the interface pass, the event system).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/ratio_main.h"
#include "core/config/config_manager.h"
#include "core/config/game_config.h"
#include "core/game/game_manager.h"
#include "core/game/game_values.h"
#include "house/data/home_definition.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/engine.h"
#include "platform/scene/headless_backend.h"
#include "scenes/house/house_scene.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A house with the bedroom shown, ready for frames.
struct House {
  House() : engine(std::make_unique<eng::HeadlessBackend>()) {
    eng::Log::SetConsoleEnabled(false);
    eng::Prefs::SetCurrent(nullptr);
    ConfigManager<GameConfigSystem::GameConfig>::AddConfig(GameConfigSystem::GameConfig{});
    GameValues::finalHomeElements.clear();
    if (std::optional<HomeElement> home = HomeDefinition::Load())
      GameValues::finalHomeElements.push_back(*home);
    HouseScene::Register(engine.Scenes());
    engine.Scenes().LoadSceneNow(HouseScene::kBuildIndex);
    for (int i = 0; i < 60; ++i) engine.Step(kFrame);  // start, and the opening fade
    gm = GameManager::Instance();
    gm->GoBackToRoom();
    for (int i = 0; i < 60; ++i) engine.Step(kFrame);  // the room's fades
    for (Element& e : gm->currentSelectRoom->Elements) rows.push_back(e.controller.Get());
  }
  ~House() {
    engine.Scenes().UnloadAll();
    GameValues::finalHomeElements.clear();
    ConfigManager<GameConfigSystem::GameConfig>::Clear();
  }

  eng::Engine engine;
  GameManager* gm = nullptr;
  std::vector<ElementViewBaseController*> rows;
};

void BM_HouseFrame(benchmark::State& state) {
  House house;
  for (auto _ : state) house.engine.Step(kFrame);
  state.counters["rows"] = static_cast<double>(house.rows.size());
}
BENCHMARK(BM_HouseFrame);

void BM_RowsPlainLoop(benchmark::State& state) {
  House house;
  for (auto _ : state) {
    for (ElementViewBaseController* row : house.rows) {
      row->MyUpdate();
      if (ElementScrollViewItem* item = row->scrollView.Get()) item->LateUpdate();
    }
    benchmark::ClobberMemory();
  }
  state.counters["rows"] = static_cast<double>(house.rows.size());
}
BENCHMARK(BM_RowsPlainLoop);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunRatioMain(argc, argv, "BM_HouseFrame", "BM_RowsPlainLoop", "house frame / rows plain loop",
                             2.0, true);
}
