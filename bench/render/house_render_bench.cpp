// The house scene drawn by the desktop back end, offscreen at 540 x 960, in two views: the whole-house
// view at the start of a game, and the bedroom with every element of the home complete. Each view is
// measured drawn and with drawing switched off; read the pair as a ratio from one run. The drawn runs
// report the draw calls per frame (budget 400).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "core/config/config_manager.h"
#include "core/config/game_config.h"
#include "core/game/game_manager.h"
#include "core/game/game_values.h"
#include "house/data/home_definition.h"
#include "platform/backends/desktop_backend.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/engine.h"
#include "scenes/house/house_scene.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

enum class View { WholeHouse, CompleteRoom };

struct HouseView {
  eng::DesktopBackend* backend = nullptr;
  std::unique_ptr<eng::Engine> engine;

  bool Build(benchmark::State& state, View view) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    eng::Log::SetConsoleEnabled(false);
    eng::DesktopOptions o;
    o.hidden = true;
    o.vsync = false;
    o.fixedFrameDelta = kFrame;
    o.windowSize = {540, 960};
    o.audio = false;
    std::string why;
    auto created = eng::DesktopBackend::Create(o, &why);
    if (!created) {
      state.SkipWithError(("no offscreen GL context: " + why).c_str());
      return false;
    }
    backend = created.get();
    engine = std::make_unique<eng::Engine>(std::move(created));
    eng::Prefs::SetCurrent(nullptr);
    ConfigManager<GameConfigSystem::GameConfig>::AddConfig(GameConfigSystem::GameConfig{});
    GameValues::finalHomeElements.clear();
    if (std::optional<HomeElement> home = HomeDefinition::Load())
      GameValues::finalHomeElements.push_back(*home);
    if (view == View::CompleteRoom) {
      for (HomeElement& home : GameValues::finalHomeElements)
        for (RoomElement& room : home.Rooms)
          for (Element& e : room.Elements) e.SetCurrentElementsMade(e.MaxLimit);
    }
    HouseScene::Register(engine->Scenes());
    engine->Scenes().LoadSceneNow(HouseScene::kBuildIndex);
    for (int i = 0; i < 90; ++i) engine->Step();  // start, the opening fade, uploads
    if (view == View::CompleteRoom) {
      GameManager::Instance()->GoBackToRoom();
      for (int i = 0; i < 240; ++i) engine->Step();  // the fades, the camera settling, completion hooks
    }
    glFinish();
    return true;
  }
  ~HouseView() {
    if (!engine) return;
    engine->Scenes().UnloadAll();
    GameValues::finalHomeElements.clear();
    ConfigManager<GameConfigSystem::GameConfig>::Clear();
  }
};

void Drawn(benchmark::State& state, View view) {
  HouseView h;
  if (!h.Build(state, view)) return;
  const eng::DesktopRenderStats before = h.backend->Stats();
  for (auto _ : state) {
    h.engine->Step();
    glFinish();  // count the drawing, not just its submission
  }
  const eng::DesktopRenderStats after = h.backend->Stats();
  const long long frames = after.framesDrawn - before.framesDrawn;
  state.counters["draw_calls_per_frame"] =
      frames > 0 ? static_cast<double>(after.drawCalls - before.drawCalls) / static_cast<double>(frames)
                 : 0.0;
}

void NotDrawn(benchmark::State& state, View view) {
  HouseView h;
  if (!h.Build(state, view)) return;
  h.backend->SetRenderingEnabled(false);
  for (auto _ : state) h.engine->Step();
}

void BM_HouseWholeDrawn(benchmark::State& s) { Drawn(s, View::WholeHouse); }
void BM_HouseWholeNotDrawn(benchmark::State& s) { NotDrawn(s, View::WholeHouse); }
void BM_HouseRoomCompleteDrawn(benchmark::State& s) { Drawn(s, View::CompleteRoom); }
void BM_HouseRoomCompleteNotDrawn(benchmark::State& s) { NotDrawn(s, View::CompleteRoom); }
BENCHMARK(BM_HouseWholeDrawn)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_HouseWholeNotDrawn)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_HouseRoomCompleteDrawn)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_HouseRoomCompleteNotDrawn)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
