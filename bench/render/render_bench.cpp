// Frame time of the desktop back end, offscreen at 540 x 960: a scene of 200 meshes under a full
// UI canvas, drawn, against the same frame with drawing switched off. Read the two times as a
// ratio from one run. The "text_rasterizations" counter of the drawn frame counts texts
// rasterised during the measured frames: with nothing changing it stays 0.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/support/ratio_main.h"
#include "platform/backends/desktop_backend.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader_properties.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"

namespace eng {
namespace {

// Owns the whole benchmark scene. The engine takes ownership of the back end, so the raw pointer
// is valid only while the engine lives; both stay null when Build fails, and a caller must then
// return without touching them.
struct Scene {
  DesktopBackend* backend = nullptr;
  std::unique_ptr<Engine> engine;

  bool Build(benchmark::State& state) {
    // The last argument 0 keeps a driver already set in the environment. Both have to be in place
    // before Create, because SDL reads them when it starts up.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    DesktopOptions o;
    o.hidden = true;
    // With vsync on, a frame could wait for the display and the timing would show the refresh rate
    // instead of the work.
    o.vsync = false;
    o.fixedFrameDelta = 1.0 / 60.0;
    std::string why;
    auto created = DesktopBackend::Create(o, &why);
    if (!created) {
      state.SkipWithError(("no offscreen GL context: " + why).c_str());
      return false;
    }
    // The pointer has to be taken before the move below, which leaves `created` empty.
    backend = created.get();
    engine = std::make_unique<Engine>(std::move(created));

    GameObject* cam = GameObject::Create("Camera");
    cam->SetTag("MainCamera");
    // The camera stands in front of the grid, which spans x -9.5 to 9.5 and z 0 to 13.5 at height
    // 0.
    cam->GetTransform()->SetPosition({0.0f, 6.0f, -22.0f});
    cam->GetTransform()->SetEulerAngles({15.0f, 0.0f, 0.0f});
    cam->AddComponent<Camera>();
    GameObject::Create("Sun")->AddComponent<Light>();
    GameObject::Create("Sun")->GetTransform()->SetEulerAngles({50.0f, -30.0f, 0.0f});

    // 200 meshes: boxes, cylinders and spheres in a 20 x 10 grid, each with its own material.
    const std::shared_ptr<Mesh> meshes[] = {MakeBox(glm::vec3(0.8f)), MakeCylinder(0.4f, 0.9f),
                                            MakeSphere(0.45f)};
    // The three meshes are shared in turn, while the moduli 7, 5 and 6 vary shader, red and blue.
    // 29 of the 200 objects get the dissolve shader. Object 47 is a lit sphere with red 0.65 and
    // blue 0.3.
    for (int i = 0; i < 200; ++i) {
      GameObject* o = GameObject::Create("Mesh" + std::to_string(i));
      // The remainder gives the column and the integer quotient the row: object 47 is column 7,
      // row 2, so x = -2.5 and z = 3.0.
      o->GetTransform()->SetPosition(
          {static_cast<float>(i % 20) - 9.5f, 0.0f, static_cast<float>(i / 20) * 1.5f});
      o->AddComponent<MeshFilter>()->SetSharedMesh(meshes[i % 3]);
      auto m = std::make_shared<Material>(i % 7 == 0 ? ShaderName::kDissolve : ShaderName::kLit);
      m->SetColor({0.3f + 0.7f * static_cast<float>(i % 5) / 4.0f, 0.5f,
                   0.8f - 0.1f * static_cast<float>(i % 6), 1.0f});
      m->SetFloat("_Cutoff", 0.6f);
      o->AddComponent<MeshRenderer>()->SetSharedMaterial(m);
    }

    // A full canvas: a header bar, a column of 12 rows (sliced panel, icon, two texts, a fill
    // bar and a button each) and a footer.
    GameObject* canvas = CreateCanvas("Hud");
    // The sprites are made once and shared by all the images below. The panel carries a border of
    // 16 for its sliced uses.
    const auto panel = Sprite::Create("panel", {64.0f, 64.0f}, glm::vec4(16.0f));
    const auto icon = Sprite::Create("icon_star", {96.0f, 96.0f});
    const auto bar = Sprite::Create("bar", {64.0f, 16.0f});
    // Returns the image so that the caller can go on to set its type or fill.
    auto addImage = [&](RectTransform* rt, const SpriteHandle& s, glm::vec4 color) {
      Image* img = rt->GetGameObject()->AddComponent<Image>();
      img->SetSprite(s);
      img->SetColor(color);
      return img;
    };
    // Left alignment is the default here; the button label replaces it through the returned
    // pointer.
    auto addText = [&](RectTransform* rt, const std::string& text, int size) {
      Text* t = rt->GetGameObject()->AddComponent<Text>();
      t->SetText(text);
      t->SetFontSize(size);
      t->SetAlignment(TextAnchor::MiddleLeft);
      return t;
    };
    RectTransform* header = CreateUiObject("Header", canvas->GetTransform());
    // The anchors run along the whole top edge, so the width of 0 adds nothing to the canvas width
    // and only the height of 180 is fixed.
    header->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 180});
    addImage(header, panel, {0.2f, 0.3f, 0.5f, 1.0f})->SetType(ImageType::Sliced);
    RectTransform* cash = CreateUiObject("Cash", header->GetTransform());
    StretchToParent(cash, 20.0f);
    addText(cash, "1.23K   +45/s", 64);
    // Together with the header and footer the rows make 50 images and 37 texts, which is the UI
    // load of each frame.
    for (int row = 0; row < 12; ++row) {
      RectTransform* r = CreateUiObject("Row" + std::to_string(row), canvas->GetTransform());
      // Rows are 120 high at a pitch of 130, leaving gaps of 10: row 0 starts at -220, 40 below
      // the header, and row 11 at -1650.
      r->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -220.0f - 130.0f * static_cast<float>(row)}, {1000, 120});
      addImage(r, panel, {0.95f, 0.92f, 0.85f, 1.0f})->SetType(ImageType::Sliced);
      RectTransform* ic = CreateUiObject("Icon", r->GetTransform());
      ic->Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {10, 0}, {100, 100});
      addImage(ic, icon, {1.0f, 0.8f, 0.2f, 1.0f});
      RectTransform* name = CreateUiObject("Name", r->GetTransform());
      // Name and cost share the anchor at mid-height; the pivot at the bottom puts the name above
      // that line, and the cost's pivot at the top hangs it below.
      name->Set({0, 0.5f}, {0, 0.5f}, {0, 0}, {130, 0}, {500, 50});
      addText(name, "Element " + std::to_string(row), 40);
      RectTransform* cost = CreateUiObject("Cost", r->GetTransform());
      cost->Set({0, 0.5f}, {0, 0.5f}, {0, 1}, {130, 0}, {500, 50});
      addText(cost, std::to_string(100 * (row + 1)) + " coins", 32);
      RectTransform* fill = CreateUiObject("Fill", r->GetTransform());
      fill->Set({0, 0}, {0, 0}, {0, 0}, {130, 8}, {500, 16});
      Image* f = addImage(fill, bar, {0.3f, 0.8f, 0.3f, 1.0f});
      f->SetType(ImageType::Filled);
      f->SetFillMethod(FillMethod::Horizontal);
      // Each row shows a different fill: row 0 is empty, row 6 half full, and row 11 stops at
      // 11/12.
      f->SetFillAmount(static_cast<float>(row) / 12.0f);
      RectTransform* btn = CreateUiObject("Buy", r->GetTransform());
      btn->Set({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {240, 100});
      addImage(btn, panel, {0.3f, 0.7f, 0.3f, 1.0f})->SetType(ImageType::Sliced);
      btn->GetGameObject()->AddComponent<Button>();
      RectTransform* label = CreateUiObject("Label", btn->GetTransform());
      StretchToParent(label);
      addText(label, "Buy", 44)->SetAlignment(TextAnchor::MiddleCenter);
    }
    RectTransform* footer = CreateUiObject("Footer", canvas->GetTransform());
    footer->Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 160});
    addImage(footer, panel, {0.2f, 0.3f, 0.5f, 1.0f})->SetType(ImageType::Sliced);
    // Warm up: shaders, uploads, textures and texts are made in the first frames.
    for (int i = 0; i < 5; ++i) engine->Step();
    // Waits for the warm-up's queued GL work, which would otherwise be charged to the first
    // measured frame.
    glFinish();
    return true;
  }
};

void BM_FrameDrawn(benchmark::State& state) {
  Scene s;
  if (!s.Build(state)) return;
  // Read after Build so that texts rasterised during warm-up are left out of the counter.
  const long long before = s.backend->TextRasterizations();
  for (auto _ : state) {
    s.engine->Step();
    glFinish();  // count the drawing, not just its submission
  }
  state.counters["text_rasterizations"] = static_cast<double>(s.backend->TextRasterizations() - before);
  // These are the back end's running totals, so the average covers the warm-up frames as well as
  // the measured ones.
  state.counters["draw_calls_per_frame"] =
      static_cast<double>(s.backend->Stats().drawCalls) / static_cast<double>(s.backend->Stats().framesDrawn);
}
BENCHMARK(BM_FrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(100);

// Drawing is switched off only after Build, so this run has the same scene and warm-up as the
// drawn one and differs in the measured frames alone.
void BM_FrameNotDrawn(benchmark::State& state) {
  Scene s;
  if (!s.Build(state)) return;
  s.backend->SetRenderingEnabled(false);
  for (auto _ : state) s.engine->Step();
}
BENCHMARK(BM_FrameNotDrawn)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
}  // namespace eng

// A main of its own is needed to pass in the reporter that keeps the times for the ratios.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The names must match the benchmark functions exactly, without the iteration suffix shown on
  // the console. A pair left out by a command-line filter prints nothing. Both sides of a pair
  // report milliseconds, so 6 against 2 prints 3.00x.
  bench::PrintRatio(reporter, "BM_FrameDrawn", "BM_FrameNotDrawn", "meshes and canvas drawn / not drawn");
  bench::PrintRatio(reporter, "BM_HouseWholeDrawn", "BM_HouseWholeNotDrawn",
                    "whole-house view drawn / not drawn");
  bench::PrintRatio(reporter, "BM_HouseRoomCompleteDrawn", "BM_HouseRoomCompleteNotDrawn",
                    "complete room drawn / not drawn");
  benchmark::Shutdown();
  return 0;
}
