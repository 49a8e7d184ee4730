#pragma once
// The desktop back end: an SDL2 window with an OpenGL 3.3 core context (through epoxy), real
// frame time, input from the mouse, touches and keys, sound through SDL2_mixer, and a renderer
// that draws the same scene and UI the headless run updates. With SDL_VIDEODRIVER=offscreen it
// needs no display, which is how tests take screenshots; SDL_AUDIODRIVER=dummy silences it.
//
//   auto backend = eng::CreateDesktopBackend(eng::DesktopOptions::FromArgs(argc, argv));
//   if (!backend) backend = std::make_unique<eng::HeadlessBackend>();   // logged why
//   eng::Engine engine(std::move(backend));
//   while (!engine.QuitRequested()) engine.Step();
//
// The window is portrait (540 x 960 unless told otherwise) and resizable; the screen size the
// game sees is the drawable in pixels, and UI canvases scale from their reference resolution.
// Minimising the window or moving the focus away pauses the application (OnApplicationPause
// true) and suspends the engine's frames until restoring or focusing it resumes it. Closing the
// window asks the engine to quit.
//
// Options from the command line (FromArgs): --screenshot FILE writes a PNG of frame N
// (--screenshot-frame N, default 60) and then closes; --window WxH; --no-vsync.
#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/image_rgba.h"
#include "platform/scene/backend.h"

namespace eng {

class IAdsKit;
class TextCache;

struct DesktopOptions {
  std::string title = "Dwelvora";
  glm::ivec2 windowSize{540, 960};
  bool resizable = true;
  bool vsync = true;
  // Without vsync (off, not offered by the driver, or offered and not honoured) real-time frames are
  // held to the display's rate, or to this one where the display does not say; 0 leaves them
  // unlimited. Fixed-step runs are never held.
  int maxFramesPerSecond = 60;
  // Tests: no window on screen (the offscreen driver has none anyway).
  bool hidden = false;
  // Above zero, every frame covers exactly this many seconds instead of the measured time.
  double fixedFrameDelta = 0.0;
  // False runs window, input and frame time but draws nothing (a baseline for measuring).
  bool render = true;
  bool audio = true;
  bool mouseAsTouch = true;
  std::filesystem::path fontDir;  // empty: TextRasterizer::DefaultFontDir()

  std::string screenshotPath;
  int screenshotFrame = 60;
  bool quitAfterScreenshot = true;

  // Called when the window is minimised or loses focus (true) and when it comes back (false).
  // Empty: the engine's SetPaused.
  std::function<void(bool paused)> onWindowPause;

  // Reads the options above from the command line; unknown arguments are left for others.
  static DesktopOptions FromArgs(int argc, const char* const* argv);
  static DesktopOptions FromArgs(const std::vector<std::string>& args);
};

struct DesktopRenderStats {
  long long framesPresented = 0;
  long long framesDrawn = 0;
  long long drawCalls = 0;
  long long textRasterizations = 0;
  long long textureCreations = 0;
  long long meshUploads = 0;
};

class DesktopBackend final : public Backend {
 public:
  // Opens the window and the context; nullptr (with the reason logged and in `error`) when the
  // video system, the window, GL 3.3 or the shaders are not available.
  static std::unique_ptr<DesktopBackend> Create(const DesktopOptions& options, std::string* error = nullptr);
  ~DesktopBackend() override;

  const char* GetName() const override { return "desktop"; }
  void Attach(Engine& engine) override;
  void PollEvents(InputQueue& queue) override;
  double NextFrameDelta() override;
  glm::ivec2 ScreenSize() const override;
  void Present(Engine& engine) override;
  bool CloseRequested() const override { return closeRequested_; }
  // While the window is minimised or has lost the focus.
  bool Suspended() const override { return windowPaused_; }

  void RequestClose() { closeRequested_ = true; }
  void SetRenderingEnabled(bool enabled);
  bool RenderingEnabled() const;
  // The advertising kit whose overlays and consent prompt are drawn (not owned). Null, the
  // default, follows the kit of the process-wide service locator (Services::Current).
  void SetAdsKit(IAdsKit* kit);
  bool WindowPaused() const { return windowPaused_; }
  // The window's SDL id and its size in SDL's event units (tests push events at it).
  std::uint32_t WindowId() const;
  glm::ivec2 WindowSize() const;

  // Draws the engine's current state now and reads it back (rows from the top), without
  // presenting it.
  ImageRgba CaptureFrame(Engine& engine);
  // The same with the UI texts left out or drawn (a picture of what lies behind them).
  ImageRgba CaptureFrame(Engine& engine, bool drawTexts);
  // The measured text layouts the UI is drawn with.
  TextCache& UiTextCache();
  // Writes CaptureFrame as PNG; false (logged) on failure. Without an engine: the attached one.
  bool SaveScreenshot(Engine& engine, const std::string& path);
  bool SaveScreenshot(const std::string& path);

  DesktopRenderStats Stats() const;
  // Texts rasterised since the start; an unchanged text on screen does not add to it.
  long long TextRasterizations() const;
  // The mixer opened: the engine's audio system plays through it.
  bool AudioOpen() const;

  struct Impl;

 private:
  explicit DesktopBackend(std::unique_ptr<Impl> impl);
  void RenderFrame(Engine& engine);
  void SetWindowPaused(bool paused);

  std::unique_ptr<Impl> impl_;
  Engine* engine_ = nullptr;
  bool closeRequested_ = false;
  bool windowPaused_ = false;
};

// The desktop back end as the engine's Backend; nullptr (logged) when it cannot start, so that
// the caller can fall back to the headless one.
std::unique_ptr<Backend> CreateDesktopBackend(const DesktopOptions& options = {});
// A picture of the engine's current frame from a desktop back end; false (logged) for any other
// back end or when the file cannot be written.
bool WriteDesktopScreenshot(Backend& backend, const std::string& file);

}  // namespace eng
