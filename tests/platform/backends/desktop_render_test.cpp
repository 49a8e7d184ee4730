// The desktop back end drawing a real scene offscreen: a coloured box, a box dissolved half way,
// a sliced UI panel with text, and a button clicked through SDL's own event queue.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/backends/generated_sounds.h"
#include "platform/backends/mixer_audio_device.h"
#include "platform/backends/texture_store.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader_properties.h"
#include "platform/scene/game_object.h"
#include "platform/scene/headless_backend.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"
#include "tests/platform/backends/desktop_fixture.h"

namespace eng {
namespace {

namespace P = ShaderProperty;

const ColorRgba8 kBackground{26, 26, 26, 255};
const ColorRgba8 kRed{255, 0, 0, 255};
const ColorRgba8 kGreen{0, 255, 0, 255};
const ColorRgba8 kMagenta{255, 0, 255, 255};
const ColorRgba8 kBlue{0, 0, 255, 255};

class DesktopRenderTest : public test::DesktopFixture {
 protected:
  void BuildScene() {
    GameObject* cam = GameObject::Create("Camera");
    cam->SetTag("MainCamera");
    cam->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    camera = cam->AddComponent<Camera>();
    camera->backgroundColor = {0.1f, 0.1f, 0.1f, 1.0f};

    // Shining along +Z, straight at the faces the camera sees: ambient 0.35 + 0.65 gives the
    // material colour unchanged.
    GameObject* sun = GameObject::Create("Sun");
    Light* light = sun->AddComponent<Light>();
    light->intensity = 0.65f;

    GameObject* box = GameObject::Create("Box");
    box->GetTransform()->SetPosition({-1.5f, 3.0f, 0.0f});
    box->AddComponent<MeshFilter>()->SetSharedMesh(MakeBox(glm::vec3(1.5f)));
    auto red = std::make_shared<Material>(ShaderName::kUnlit);
    red->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    box->AddComponent<MeshRenderer>()->SetSharedMaterial(red);

    // Revealed from the bottom (y = -1) to the top (y = +1) of the box, half way.
    GameObject* dissolving = GameObject::Create("Dissolving");
    dissolving->GetTransform()->SetPosition({1.5f, 3.0f, 0.0f});
    dissolving->AddComponent<MeshFilter>()->SetSharedMesh(MakeBox(glm::vec3(2.0f)));
    auto dissolve = std::make_shared<Material>(ShaderName::kDissolve);
    dissolve->SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    dissolve->SetFloat(P::kCutoff, 0.5f);
    dissolve->SetVector(P::kDissolveStart, {0.0f, -1.0f, 0.0f, 0.0f});
    dissolve->SetVector(P::kDissolveEnd, {0.0f, 1.0f, 0.0f, 0.0f});
    dissolve->SetFloat(P::kDissolveBand, 0.1f);
    dissolve->SetFloat(P::kDissolveScale, 0.0f);
    dissolve->SetColor(P::kDissolveBandColor, {1.0f, 0.0f, 1.0f, 1.0f});
    dissolving->AddComponent<MeshRenderer>()->SetSharedMaterial(dissolve);

    // The canvas scales 1080 x 1920 to the 540 x 960 window: half a screen pixel per unit.
    GameObject* canvas = CreateCanvas("Canvas");
    RectTransform* panel = CreateUiObject("Panel", canvas->GetTransform());
    panel->Set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 300.0f}, {800.0f, 300.0f});
    Image* panelImage = panel->GetGameObject()->AddComponent<Image>();
    panelImage->SetSprite(Sprite::Create("panel", {64.0f, 64.0f}, glm::vec4(16.0f)));
    panelImage->SetType(ImageType::Sliced);
    panelImage->SetColor({0.0f, 0.0f, 1.0f, 1.0f});
    RectTransform* label = CreateUiObject("Label", panel->GetTransform());
    StretchToParent(label);
    text = label->GetGameObject()->AddComponent<Text>();
    text->SetText("Hello");
    text->SetFontSize(80);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    text->SetRaycastTarget(false);

    RectTransform* button = CreateUiObject("Button", canvas->GetTransform());
    button->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 600.0f}, {300.0f, 150.0f});
    button->GetGameObject()->AddComponent<Image>()->SetColor({1.0f, 1.0f, 0.0f, 1.0f});
    Button* b = button->GetGameObject()->AddComponent<Button>();
    b->onClick.AddListener([this] { ++clicks; });
    EventSystem::Current();
  }

  // The pixel under a world point.
  ColorRgba8 At(const ImageRgba& img, glm::vec3 world) {
    const glm::vec3 s = camera->WorldToScreenPoint(world);
    return img.PixelFromBottom(static_cast<int>(s.x), static_cast<int>(s.y));
  }

  static void PushMouseButton(Uint32 type, int x, int yFromTop) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = yFromTop;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }

  Camera* camera = nullptr;
  Text* text = nullptr;
  int clicks = 0;
};

TEST_F(DesktopRenderTest, DrawsBoxDissolveAndUiPanelWithText) {
  BuildScene();
  Frames(2);
  ASSERT_EQ(backend->ScreenSize(), glm::ivec2(540, 960));
  const ImageRgba img = Capture();

  EXPECT_TRUE(test::ColorNear(At(img, {0.0f, 0.0f, 0.0f}), kBackground));
  EXPECT_TRUE(test::ColorNear(At(img, {-1.5f, 3.0f, -0.75f}), kRed));
  // The dissolving box: its lower half shows, the band sits just under the middle (t in 0.4..0.5,
  // y in -0.2..0), and the upper half is gone.
  EXPECT_TRUE(test::ColorNear(At(img, {1.5f, 3.0f - 0.6f, -1.0f}), kGreen));
  EXPECT_TRUE(test::ColorNear(At(img, {1.5f, 3.0f - 0.1f, -1.0f}), kMagenta));
  EXPECT_TRUE(test::ColorNear(At(img, {1.5f, 3.0f + 0.6f, -1.0f}), kBackground));

  // The panel spans x 70..470 and y 75..225 on screen (bottom up); its corners are rounded.
  EXPECT_TRUE(test::ColorNear(img.PixelFromBottom(90, 150), kBlue));
  EXPECT_FALSE(test::ColorNear(img.PixelFromBottom(70, 75), kBlue, 60));
  int white = 0;
  for (int y = 120; y < 180; ++y)
    for (int x = 180; x < 360; ++x) {
      const ColorRgba8 c = img.PixelFromBottom(x, y);
      if (c.r > 200 && c.g > 200 && c.b > 200) ++white;
    }
  EXPECT_GT(white, 100) << "the text's glyphs are drawn over the panel";
}

// Still boxes sharing one lit material are drawn in one call, mirrored ones included, and look as they do
// drawn one by one; one that moves is drawn on its own in its new place until it has stood still a while.
// A mesh out of view is not drawn.
TEST_F(DesktopRenderTest, MeshesSharingAMaterialAreDrawnInOneCallAndLookTheSame) {
  GameObject* cam = GameObject::Create("Camera");
  cam->GetTransform()->SetPosition({0.0f, 0.0f, -12.0f});
  camera = cam->AddComponent<Camera>();
  camera->backgroundColor = {0.1f, 0.1f, 0.1f, 1.0f};
  GameObject::Create("Sun")->AddComponent<Light>()->intensity = 0.65f;
  auto shared = std::make_shared<Material>(ShaderName::kLit);
  shared->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
  std::vector<GameObject*> boxes;
  for (int i = 0; i < 6; ++i) {
    GameObject* box = GameObject::Create("Box" + std::to_string(i));
    box->GetTransform()->SetPosition({-2.5f + 1.6f * static_cast<float>(i % 4), i < 4 ? 2.0f : -1.0f, 0.0f});
    box->GetTransform()->SetEulerAngles({20.0f * static_cast<float>(i), 30.0f, 0.0f});
    if (i == 5) box->GetTransform()->SetLocalScale({-1.0f, 1.0f, 1.0f});  // mirrored
    box->AddComponent<MeshFilter>()->SetSharedMesh(MakeBox(glm::vec3(1.0f)));
    box->AddComponent<MeshRenderer>()->SetSharedMaterial(shared);
    boxes.push_back(box);
  }
  const auto callsPerFrame = [this] {
    const long long before = backend->Stats().drawCalls;
    Frames(1);
    return backend->Stats().drawCalls - before;
  };
  Frames(2);
  EXPECT_EQ(callsPerFrame(), 6) << "not yet still";
  Frames(60);
  EXPECT_EQ(callsPerFrame(), 1);
  // A mesh of its own behind the camera costs no draw.
  GameObject* behind = GameObject::Create("Behind");
  behind->GetTransform()->SetPosition({0.0f, 0.0f, -20.0f});
  behind->AddComponent<MeshFilter>()->SetSharedMesh(MakeBox(glm::vec3(1.0f)));
  behind->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>(ShaderName::kLit));
  EXPECT_EQ(callsPerFrame(), 1);
  const ImageRgba batched = Capture();

  // The same boxes each with a material of their own.
  for (GameObject* box : boxes) {
    auto own = std::make_shared<Material>(ShaderName::kLit);
    own->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    box->GetComponent<MeshRenderer>()->SetSharedMaterial(own);
  }
  Frames(2);
  const ImageRgba single = Capture();
  int differ = 0;
  for (int y = 0; y < single.height; ++y)
    for (int x = 0; x < single.width; ++x)
      if (!test::ColorNear(batched.Pixel(x, y), single.Pixel(x, y), 6)) ++differ;
  EXPECT_LT(differ, 20) << "pixels that differ between the batched and the single draws";

  for (GameObject* box : boxes) box->GetComponent<MeshRenderer>()->SetSharedMaterial(shared);
  Frames(62);
  boxes[0]->GetTransform()->SetPosition({0.0f, -3.5f, 0.0f});
  EXPECT_EQ(callsPerFrame(), 2) << "the moved box on its own, the others still in one";
  const ImageRgba moved = Capture();
  EXPECT_FALSE(test::ColorNear(At(moved, {0.0f, -3.5f, -0.5f}), kBackground));
  EXPECT_TRUE(test::ColorNear(At(moved, {-2.5f, 2.0f, -0.5f}), kBackground));
  Frames(60);
  EXPECT_EQ(callsPerFrame(), 1);
}

TEST_F(DesktopRenderTest, CanvasGroupAlphaFadesTheSubtree) {
  BuildScene();
  GameObject::Find("Panel")->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Frames(1);
  const ColorRgba8 c = Capture().PixelFromBottom(90, 150);
  // Half blue over the dark grey background.
  EXPECT_TRUE(test::ColorNear(c, {13, 13, 140, 255}, 10));
}

TEST_F(DesktopRenderTest, MaskClipsItsSubtreeToItsRectangle) {
  BuildScene();
  // A 200 x 200 unit viewport at the screen centre (100 x 100 pixels) over a child twice as wide.
  RectTransform* view = CreateUiObject("View", GameObject::Find("Canvas")->GetTransform());
  view->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -200.0f}, {200.0f, 200.0f});
  view->GetGameObject()->AddComponent<RectMask2D>();
  RectTransform* row = CreateUiObject("Row", view->GetTransform());
  row->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 100.0f});
  row->GetGameObject()->AddComponent<Image>()->SetColor({0.0f, 1.0f, 0.0f, 1.0f});
  Frames(1);
  const ImageRgba img = Capture();
  // Screen centre (270, 480) less 100 pixels: the viewport spans x 220..320, y 330..430.
  EXPECT_TRUE(test::ColorNear(img.PixelFromBottom(225, 380), kGreen));
  EXPECT_TRUE(test::ColorNear(img.PixelFromBottom(315, 380), kGreen));
  EXPECT_TRUE(test::ColorNear(img.PixelFromBottom(200, 380), kBackground));
  EXPECT_TRUE(test::ColorNear(img.PixelFromBottom(340, 380), kBackground));
}

TEST_F(DesktopRenderTest, ClickPushedThroughSdlReachesTheButton) {
  BuildScene();
  Frames(1);
  // The button's centre: (270, 780) from the bottom, so y = 180 from the top of the window.
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 270, 180);
  Frames(1);
  PushMouseButton(SDL_MOUSEBUTTONUP, 270, 180);
  Frames(1);
  EXPECT_EQ(clicks, 1);

  // A press on the button released elsewhere is no click.
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 270, 180);
  Frames(1);
  PushMouseButton(SDL_MOUSEBUTTONUP, 20, 20);
  Frames(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(DesktopRenderTest, UnchangedTextIsRasterisedOnce) {
  BuildScene();
  Frames(1);
  const long long before = backend->TextRasterizations();
  EXPECT_GE(before, 1);
  Frames(100);
  EXPECT_EQ(backend->TextRasterizations(), before);
  text->SetText("Changed");
  Frames(1);
  EXPECT_EQ(backend->TextRasterizations(), before + 1);

  // A punch of the label's scale (1 -> 1.2 -> 1) reuses a couple of rounded sizes.
  Transform* t = text->GetTransform();
  for (int i = 0; i <= 20; ++i) {
    const float k = 1.0f + 0.2f * std::sin(3.14159265f * static_cast<float>(i) / 20.0f);
    t->SetLocalScale(glm::vec3(k, k, 1.0f));
    Frames(1);
  }
  EXPECT_LE(backend->TextRasterizations(), before + 3);
}

TEST_F(DesktopRenderTest, SavesScreenshotAsPng) {
  BuildScene();
  Frames(1);
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "dw_h6_shot.png";
  std::filesystem::remove(file);
  // The hook the executable calls after its last frame.
  ASSERT_TRUE(WriteDesktopScreenshot(engine->GetBackend(), file.string()));
  const ImageRgba png = LoadPng(file.string());
  ASSERT_EQ(png.width, 540);
  ASSERT_EQ(png.height, 960);
  EXPECT_TRUE(test::ColorNear(png.PixelFromBottom(90, 150), kBlue));
  std::filesystem::remove(file);

  LogCapture cap;
  HeadlessBackend headless;
  EXPECT_FALSE(WriteDesktopScreenshot(headless, file.string()));
  EXPECT_TRUE(cap.Contains("headless back end draws nothing"));
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(DesktopRenderTest, GeneratedSoundsPlayThroughTheMixer) {
  ASSERT_TRUE(backend->AudioOpen()) << "the dummy audio driver opens the mixer";
  auto* device = dynamic_cast<MixerAudioDevice*>(&AudioSystem::Current()->Device());
  ASSERT_NE(device, nullptr);
  AudioSource* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  source->clip = GeneratedSounds::Clip("coin_collect");
  EXPECT_EQ(source->clip, GeneratedSounds::Clip("coin_collect")) << "made once per name";
  source->Play();
  source->PlayOneShot(GeneratedSounds::Clip("ui_click"));
  EXPECT_EQ(device->PlayingVoices(), 2);
  Frames(static_cast<int>(source->clip->GetLength() * 60.0f) + 3);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(device->PlayingVoices(), 0) << "ended voices leave the mixer";
  EXPECT_EQ(device->Conversions(), 2);
}

class ScreenshotOptionTest : public test::DesktopFixture {
 protected:
  void SetUp() override {
    file = std::filesystem::temp_directory_path() / "dw_h6_option_shot.png";
    std::filesystem::remove(file);
    const char* argv[] = {"dwelvora", "--screenshot", file.c_str(), "--screenshot-frame", "3"};
    options = DesktopOptions::FromArgs(5, argv);
    DesktopFixture::SetUp();
  }
  void TearDown() override {
    DesktopFixture::TearDown();
    std::filesystem::remove(file);
  }
  std::filesystem::path file;
};

TEST_F(ScreenshotOptionTest, WritesTheFrameAndClosesAfterIt) {
  Frames(2);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(engine->QuitRequested());
  Frames(1);
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_TRUE(engine->QuitRequested());
}

}  // namespace
}  // namespace eng
