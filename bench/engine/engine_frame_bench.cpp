// One engine frame over 1,000 active objects, each with one updating component, against a plain
// loop making the same virtual call on 1,000 objects. Budget: the frame costs at most 3x the loop.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/ratio_main.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/headless_backend.h"
#include "platform/time/time.h"

namespace {

constexpr int kObjects = 1000;

// The same work in both: read the frame step, advance a value.
class Spinner : public eng::Component {
  DW_COMPONENT(Spinner)
 public:
  void Update() override { angle += speed * eng::Time::DeltaTime(); }
  float angle = 0.0f;
  float speed = 90.0f;
};

struct PlainBase {
  virtual ~PlainBase() = default;
  virtual void Update() = 0;
};
struct PlainSpinner final : PlainBase {
  void Update() override { angle += speed * eng::Time::DeltaTime(); }
  float angle = 0.0f;
  float speed = 90.0f;
};

void BM_EngineFrame(benchmark::State& state) {
  eng::Log::SetConsoleEnabled(false);
  eng::Engine engine(std::make_unique<eng::HeadlessBackend>());
  for (int i = 0; i < kObjects; ++i) eng::GameObject::Create("spinner")->AddComponent<Spinner>();
  engine.Step();  // starts, and the first walk drops the unused phases
  engine.Step();
  for (auto _ : state) engine.Step();
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_EngineFrame);

void BM_PlainVirtualLoop(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainBase>> objects;
  for (int i = 0; i < kObjects; ++i) objects.push_back(std::make_unique<PlainSpinner>());
  std::vector<PlainBase*> raw;
  for (auto& o : objects) raw.push_back(o.get());
  for (auto _ : state) {
    for (PlainBase* o : raw) o->Update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_PlainVirtualLoop);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunRatioMain(argc, argv, "BM_EngineFrame", "BM_PlainVirtualLoop", "engine frame / plain loop",
                             3.0, false);
}
