/*
 * Runs the game in an SDL window with an OpenGL 3.3 core context, and with sound where a mixer
 * opens. Create builds the window, context, renderers and audio in that order, and Attach then
 * ties the result to an engine. In a frame, NextFrameDelta sets the pace, PollEvents feeds input
 * and window changes to the game, and Present draws the scene, the UI and the ad overlay before
 * swapping. Impl owns the resources and records which subsystems started, so a creation that fails
 * halfway is undone by its destructor.
 */
#include "platform/backends/desktop_backend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/audio/audio_system.h"
#include "platform/backends/ad_overlay_view.h"
#include "platform/backends/flat_batch.h"
#include "platform/backends/mixer_audio_device.h"
#include "platform/backends/scene_renderer.h"
#include "platform/backends/sdl_input.h"
#include "platform/backends/shader_sources.h"
#include "platform/backends/text_cache.h"
#include "platform/backends/text_rasterizer.h"
#include "platform/backends/texture_store.h"
#include "platform/backends/ui_renderer.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/render/render_world.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace eng {

// ---------------------------------------------------------------- options

DesktopOptions DesktopOptions::FromArgs(int argc, const char* const* argv) {
  std::vector<std::string> args;
  // Starts at 1 to skip the program name; a null entry becomes an empty string.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
  return FromArgs(args);
}

DesktopOptions DesktopOptions::FromArgs(const std::vector<std::string>& args) {
  DesktopOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // A value option in last place matches no branch and leaves the default. The branches that
    // take a value step over it with ++i, so it is not read as an option itself.
    const bool hasValue = i + 1 < args.size();
    if (a == "--screenshot" && hasValue) {
      o.screenshotPath = args[++i];
    } else if (a == "--screenshot-frame" && hasValue) {
      const std::string& v = args[++i];
      char* end = nullptr;
      const long n = std::strtol(v.c_str(), &end, 10);
      // The whole text must be a number: "12x" stops at the x and is refused, and an empty value
      // parses as 0 and fails the lower bound.
      if (end && *end == '\0' && n >= 1 && n <= 1000000)
        o.screenshotFrame = static_cast<int>(n);
      else
        Log::Warning("--screenshot-frame \"{0}\" is not a frame count from 1; {1} is used", v,
                     o.screenshotFrame);
    } else if (a == "--window" && hasValue) {
      const std::string& v = args[++i];
      int w = 0, h = 0;
      char extra = 0;
      // The extra character catches trailing text: "1280x720" fills two fields and passes,
      // "1280x720p" fills three and is refused.
      if (std::sscanf(v.c_str(), "%dx%d%c", &w, &h, &extra) == 2 && w >= 64 && h >= 64 && w <= 8192 &&
          h <= 8192)
        o.windowSize = {w, h};
      else
        Log::Warning("--window \"{0}\" is not WIDTHxHEIGHT; {1}x{2} is used", v, o.windowSize.x,
                     o.windowSize.y);
    } else if (a == "--no-vsync") {
      o.vsync = false;
    }
  }
  return o;
}

// ---------------------------------------------------------------- state

namespace {
// The text measurer points at one back end's rasterizer; only that back end takes it down.
const void* gMeasurerOwner = nullptr;
}  // namespace

struct DesktopBackend::Impl {
  DesktopOptions options;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  // These three flags tell the destructor what to shut down, so a subsystem that did not start is
  // left alone.
  bool videoStarted = false;
  bool audioStarted = false;
  bool mixerOpen = false;

  SdlInputTranslator input;
  std::unique_ptr<TextRasterizer> rasterizer;
  std::unique_ptr<TextureStore> textures;
  std::unique_ptr<TextCache> texts;
  std::unique_ptr<SceneRenderer> scene;
  std::unique_ptr<UiRenderer> ui;
  std::unique_ptr<FlatBatch> batch;
  std::unique_ptr<GlProgram> flat;
  AdOverlayView overlay;
  bool overlayWasActive = false;

  // Counter reading at the end of the last NextFrameDelta, from which the next frame is measured.
  Uint64 lastCounter = 0;
  bool vsyncActive = false;
  // The frame beat of the loop when it holds frames itself: seconds per frame (0: unheld), the
  // counter value the next frame may start at, and how many frames in a row came in well under the
  // beat while vsync was thought to hold them.
  double frameBudget = 0.0;
  Uint64 nextFrameAt = 0;
  int quickFrames = 0;
  bool minimized = false;
  DesktopRenderStats stats;

  ~Impl() {
    // A back end made later may have installed its own measurer, which must stay. Ours holds a raw
    // pointer to the rasterizer, so it goes before that is destroyed.
    if (gMeasurerOwner == this) {
      Text::SetMeasurer(nullptr);
      gMeasurerOwner = nullptr;
    }
    // GL deletes act on the current context, and with two windows that could be the other one's.
    if (context) SDL_GL_MakeCurrent(window, context);
    // GL objects go before their context.
    ui.reset();
    // Users go before what they were built on: the renderers refer to the texture store and text
    // cache, and the cache to the rasterizer.
    scene.reset();
    texts.reset();
    textures.reset();
    batch.reset();
    flat.reset();
    rasterizer.reset();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    // The engine has dropped the mixer device with its audio system by now.
    if (mixerOpen) Mix_CloseAudio();
    if (audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Size in pixels, which on a high-density display can exceed the window size in WindowSize. Both
  // are held to at least 1, so later divisions and image sizes stay valid.
  glm::ivec2 Drawable() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return {std::max(w, 1), std::max(h, 1)};
  }
  glm::ivec2 WindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return {std::max(w, 1), std::max(h, 1)};
  }
};

// ---------------------------------------------------------------- creation

namespace {

// The back buffer as a top-row-first picture. The window has no transparency, so the picture is
// opaque whatever alpha the blending left behind.
ImageRgba ReadFrame(glm::ivec2 screen) {
  ImageRgba img(screen.x, screen.y);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Must run before the buffers are swapped, as the back buffer's contents are undefined
  // afterwards.
  glReadPixels(0, 0, screen.x, screen.y, GL_RGBA, GL_UNSIGNED_BYTE, img.pixels.data());
  // OpenGL returns the bottom row first.
  img.FlipVertically();
  for (size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
  return img;
}

std::unique_ptr<DesktopBackend> Fail(std::string* error, std::string why) {
  // Logged before the text is moved out to the caller.
  Log::Error("Desktop back end: {0}", why);
  if (error) *error = std::move(why);
  return nullptr;
}

}  // namespace

DesktopBackend::DesktopBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
DesktopBackend::~DesktopBackend() = default;

// Returns null on failure, with the reason in error if that is given. Video, context and shader
// failures end the creation; missing vsync or audio is just a warning.
std::unique_ptr<DesktopBackend> DesktopBackend::Create(const DesktopOptions& options, std::string* error) {
  auto impl = std::make_unique<Impl>();
  impl->options = options;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return Fail(error, std::string("the video system did not start: ") + SDL_GetError());
  impl->videoStarted = true;

  // SDL applies these when the window and context are created, so they have to be set before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  const glm::ivec2 size = glm::clamp(options.windowSize, glm::ivec2(64), glm::ivec2(8192));
  impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  size.x, size.y, flags);
  if (!impl->window) return Fail(error, std::string("no window: ") + SDL_GetError());
  impl->context = SDL_GL_CreateContext(impl->window);
  if (!impl->context) return Fail(error, std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
  SDL_GL_MakeCurrent(impl->window, impl->context);
  // Needs the context to be current. The version comes as major x 10 + minor, so 3.3 reads as 33.
  if (epoxy_gl_version() < 33)
    return Fail(error, "OpenGL 3.3 is needed, the driver offers " + std::to_string(epoxy_gl_version()));
  // The display's rate where the system reports it, else the configured one.
  int rate = options.maxFramesPerSecond;
  SDL_DisplayMode mode;
  // A configured rate of 0 or less means unheld and is left alone; a positive one gives way to the
  // display's own. At 60 Hz the budget becomes about 16.7 ms.
  if (rate > 0 && SDL_GetWindowDisplayMode(impl->window, &mode) == 0 && mode.refresh_rate > 0)
    rate = mode.refresh_rate;
  impl->frameBudget = rate > 0 ? 1.0 / rate : 0.0;
  if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) == 0)
    impl->vsyncActive = options.vsync;
  else if (options.vsync)
    Log::Warning("Desktop back end: vsync is not available ({0}); frames are held to {1} per second",
                 SDL_GetError(), rate);

  // Order matters from here on: the later objects take references to the earlier ones.
  impl->rasterizer = std::make_unique<TextRasterizer>(
      options.fontDir.empty() ? TextRasterizer::DefaultFontDir() : options.fontDir);
  impl->textures = std::make_unique<TextureStore>();
  impl->texts = std::make_unique<TextCache>(*impl->rasterizer);
  impl->scene = std::make_unique<SceneRenderer>(*impl->textures, *impl->texts);
  impl->ui = std::make_unique<UiRenderer>(*impl->textures, *impl->texts);
  impl->batch = std::make_unique<FlatBatch>();
  impl->flat = std::make_unique<GlProgram>();
  std::string why;
  // Shaders are built now, so a driver that rejects them fails the creation and not the first
  // frame.
  if (!impl->scene->Init(why) ||
      !impl->flat->Build(shader_sources::kFlatVertex, shader_sources::kFlatFragment, "", why))
    return Fail(error, "a shader did not build: " + why);

  SdlInputTranslator::Options inputOptions;
  inputOptions.mouseAsTouch = options.mouseAsTouch;
  impl->input = SdlInputTranslator(inputOptions);
  impl->input.SetSizes(impl->WindowSize(), impl->Drawable());

  if (options.audio) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      impl->audioStarted = true;
      // Stereo, 16-bit, with a buffer of 1024 sample frames: about 23 ms at 44100 Hz.
      if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0)
        impl->mixerOpen = true;
      else
        Log::Warning("Desktop back end: the mixer did not open ({0}); the game runs silent", Mix_GetError());
    } else {
      Log::Warning("Desktop back end: no audio ({0}); the game runs silent", SDL_GetError());
    }
  }

  // Layouts that size to their text measure it with the font that draws it.
  if (impl->rasterizer->Ready()) {
    TextRasterizer* r = impl->rasterizer.get();
    // Measuring happens in screen pixels, and the result is divided back into canvas units: a text
    // 300 pixels wide at scale 2 reports 150. That way the layout agrees with the size the font is
    // drawn at.
    Text::SetMeasurer([r](const Text& text, float wrapWidth) {
      float scale = 1.0f;
      if (Canvas* c = text.GetCanvas()) {
        // A nested canvas takes its scale from the root one.
        Canvas* root = c->GetRootCanvas();
        scale = (root ? root : c)->GetScaleFactor();
      }
      // Written as a negated comparison so that NaN also falls back to 1; zero would break the
      // division below.
      if (!(scale > 1e-6f) || !std::isfinite(scale)) scale = 1.0f;
      TextLayoutRequest req = UiRenderer::RequestFor(text, scale, wrapWidth > 0.0f ? wrapWidth : 0.0f);
      if (wrapWidth <= 0.0f) req.wrapWidth = 0;
      return glm::vec2(r->Measure(text.GetText(), req)) / scale;
    });
    gMeasurerOwner = impl.get();
  }
  // Without this the first frame's delta would be measured from a counter value of zero.
  impl->lastCounter = SDL_GetPerformanceCounter();
  const glm::ivec2 d = impl->Drawable();
  Log::Info("Desktop back end: {0}x{1} window, {2}", d.x, d.y,
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return std::unique_ptr<DesktopBackend>(new DesktopBackend(std::move(impl)));
}

std::unique_ptr<Backend> CreateDesktopBackend(const DesktopOptions& options) {
  return DesktopBackend::Create(options);
}

// ---------------------------------------------------------------- frame

void DesktopBackend::Attach(Engine& engine) {
  engine_ = &engine;
  // With no mixer the engine keeps the audio device it has.
  if (impl_->mixerOpen) engine.Service<AudioSystem>().SetDevice(std::make_unique<MixerAudioDevice>());
}

glm::ivec2 DesktopBackend::ScreenSize() const { return impl_->Drawable(); }
std::uint32_t DesktopBackend::WindowId() const { return SDL_GetWindowID(impl_->window); }
glm::ivec2 DesktopBackend::WindowSize() const { return impl_->WindowSize(); }

// Returns the seconds since the previous call, first waiting if the loop has to hold frames
// itself. With a fixed delta it neither waits nor reports real time.
double DesktopBackend::NextFrameDelta() {
  Impl& s = *impl_;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  if (s.options.fixedFrameDelta <= 0.0 && s.frameBudget > 0.0) {
    if (s.vsyncActive) {
      // Some drivers accept the swap interval and still do not wait for the display: frames that
      // keep coming in at under half the display's period show it, and the loop holds them from then on.
      constexpr int kQuickFramesMeaningNoVsync = 10;
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - s.lastCounter) / frequency;
      // At 60 Hz a frame under 8.3 ms counts as quick. One slower frame resets the count, so it
      // takes ten in a row to give up on vsync.
      s.quickFrames = spent < 0.5 * s.frameBudget ? s.quickFrames + 1 : 0;
      if (s.quickFrames >= kQuickFramesMeaningNoVsync) {
        s.vsyncActive = false;
        Log::Warning(
            "Desktop back end: vsync is not honoured by the driver; frames are held to {0} per second",
            static_cast<int>(1.0 / s.frameBudget + 0.5));
      }
    }
    if (!s.vsyncActive) {
      // A steady beat: each frame may start one period after the previous one was due, so waits that
      // oversleep a little are made up by the next, and a late frame starts the beat afresh.
      const auto period = static_cast<Uint64>(s.frameBudget * frequency);
      Uint64 now = SDL_GetPerformanceCounter();
      // With a period of 16.7 ms and a frame due at 100, arriving at 110 keeps the beat and the
      // next is due at 116.7. Arriving at 120 is more than a period late, so the beat restarts
      // there and the next is due at 136.7, without a burst of frames to catch up.
      if (s.nextFrameAt == 0 || now > s.nextFrameAt + period) s.nextFrameAt = now;
      while (now < s.nextFrameAt) {
        const double left = static_cast<double>(s.nextFrameAt - now) / frequency;
        // Under a millisecond would truncate to 0 and spin, so the wait is at least 1; the clock
        // is read again since a delay can overshoot.
        SDL_Delay(std::max<Uint32>(1, static_cast<Uint32>(left * 1000.0)));
        now = SDL_GetPerformanceCounter();
      }
      s.nextFrameAt += period;
    }
  }
  const Uint64 now = SDL_GetPerformanceCounter();
  const double measured = static_cast<double>(now - s.lastCounter) / frequency;
  // Updated in fixed-step runs too, so the measurement stays current.
  impl_->lastCounter = now;
  if (s.options.fixedFrameDelta > 0.0) return s.options.fixedFrameDelta;
  // A counter that has not moved would give a zero step; a sixtieth of a second stands in.
  return measured > 0.0 ? measured : 1.0 / 60.0;
}

void DesktopBackend::SetWindowPaused(bool paused) {
  // Minimising can also bring a focus loss, so repeats are dropped and the callback hears actual
  // changes.
  if (paused == windowPaused_) return;
  windowPaused_ = paused;
  // A callback in the options replaces the engine's own pause; it is then up to the callback to
  // pause anything.
  if (impl_->options.onWindowPause)
    impl_->options.onWindowPause(paused);
  else if (engine_)
    engine_->SetPaused(paused);
}

void DesktopBackend::PollEvents(InputQueue& queue) {
  Impl& s = *impl_;
  // A full-screen ad that appears mid-gesture takes the pointer: the game sees the gesture end.
  const bool overlayActive = s.overlay.Active();
  if (overlayActive && !s.overlayWasActive) s.input.CancelAll(queue);
  s.overlayWasActive = overlayActive;

  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) {
      // Raises a flag and goes on, so the events behind it in the queue are still handled.
      closeRequested_ = true;
      continue;
    }
    if (e.type == SDL_WINDOWEVENT) {
      // A window closed before this one was made can leave its last events in the queue.
      if (e.window.windowID != SDL_GetWindowID(s.window)) continue;
      switch (e.window.event) {
        // SDL reports a size change made by the program with the first event alone, and one from
        // outside with both; handling either is harmless when repeated. The translator needs both
        // sizes to turn window positions into pixels.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          s.input.SetSizes(s.WindowSize(), s.Drawable());
          queue.SetScreenSize(s.Drawable());
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          s.minimized = true;
          s.input.CancelAll(queue);
          SetWindowPaused(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // The release may go to another window, so gestures in progress are ended here or they
          // would stay held down.
          s.input.CancelAll(queue);
          SetWindowPaused(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          s.minimized = false;
          SetWindowPaused(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          // A window that gains focus while minimised stays paused until it is restored or shown.
          if (!s.minimized) SetWindowPaused(false);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          closeRequested_ = true;
          break;
        default:
          break;
      }
      continue;
    }
    // The overlay gets first pick; what it consumes does not reach the game's input.
    if (s.overlay.HandleEvent(e, s.input)) continue;
    s.input.Translate(e, queue);
  }
  // Closes the frame's input after the queue is drained.
  s.input.EndFrame(queue);
  // A window in the background draws nothing and waits for no vsync; do not spin (fixed-step runs
  // are never held).
  if ((s.minimized || windowPaused_) && s.options.fixedFrameDelta <= 0.0) SDL_Delay(30);
}

// Draws into the back buffer without swapping, so both Present and CaptureFrame can use it.
void DesktopBackend::RenderFrame(Engine& engine) {
  Impl& s = *impl_;
  // Another window's context may have been made current since the last frame.
  SDL_GL_MakeCurrent(s.window, s.context);
  const glm::ivec2 screen = s.Drawable();
  // Present raises this count before drawing, so its first frame is number 1; a capture in between
  // reuses the last number.
  const long long frame = s.stats.framesPresented;
  // The scene comes first, then the UI canvases, then the overlay, so that each covers what was
  // drawn before.
  s.scene->Draw(RenderWorld::Existing(), screen, frame);
  s.batch->Begin(*s.flat, screen);
  if (UiSystem* ui = UiSystem::Find()) {
    for (const UiCanvasBatch& b : ui->Batches()) s.ui->DrawBatch(b, *s.batch, frame);
  }
  s.overlay.Draw(*s.batch, *s.textures, *s.texts, screen, frame);
  s.batch->End();
  ++s.stats.framesDrawn;
  if (const std::string err = TakeGlErrors(); !err.empty())
    Log::Warning("Desktop back end: GL errors {0}", err);
}

void DesktopBackend::Present(Engine& engine) {
  Impl& s = *impl_;
  // Counted with rendering switched off too, so the trim at the end still gets an advancing frame
  // number.
  ++s.stats.framesPresented;
  if (s.options.render) {
    RenderFrame(engine);
    // The count is raised before this test, so a value of 1 means the first frame. With rendering
    // off no picture is taken.
    if (!s.options.screenshotPath.empty() && s.stats.framesPresented == s.options.screenshotFrame) {
      // Read ahead of the swap below, while the back buffer still holds this frame.
      const ImageRgba img = ReadFrame(s.Drawable());
      if (WritePng(s.options.screenshotPath, img))
        Log::Info("Screenshot written to {0}", s.options.screenshotPath);
      if (s.options.quitAfterScreenshot) closeRequested_ = true;
    }
    // Hands the frame's commands to the driver. A swap does that too on a window system, but not on
    // an off-screen surface (a pbuffer), where a software driver would otherwise queue every frame's
    // draws, and the memory they hold, without end.
    glFlush();
    SDL_GL_SwapWindow(s.window);
  }
  s.texts->Trim(s.stats.framesPresented);
}

ImageRgba DesktopBackend::CaptureFrame(Engine& engine) {
  Impl& s = *impl_;
  // Draws the current state again and does not swap, so the window does not change. It adds to
  // framesDrawn but not to framesPresented.
  RenderFrame(engine);
  return ReadFrame(s.Drawable());
}

ImageRgba DesktopBackend::CaptureFrame(Engine& engine, bool drawTexts) {
  impl_->ui->SetTextsDrawn(drawTexts);
  ImageRgba frame = CaptureFrame(engine);
  // Switched back on so that the next presented frame has its texts again.
  impl_->ui->SetTextsDrawn(true);
  return frame;
}

TextCache& DesktopBackend::UiTextCache() { return *impl_->texts; }

bool DesktopBackend::SaveScreenshot(Engine& engine, const std::string& path) {
  return WritePng(path, CaptureFrame(engine));
}

bool DesktopBackend::SaveScreenshot(const std::string& path) {
  // The engine is known after Attach; before that there is nothing to draw.
  if (!engine_) {
    Log::Error("Screenshot: the desktop back end has no engine yet; nothing written to {0}", path);
    return false;
  }
  return SaveScreenshot(*engine_, path);
}

bool WriteDesktopScreenshot(Backend& backend, const std::string& file) {
  // Other back ends have no picture to save, so they are reported and refused.
  auto* desktop = dynamic_cast<DesktopBackend*>(&backend);
  if (!desktop) {
    Log::Error("Screenshot: the {0} back end draws nothing; nothing written to {1}", backend.GetName(), file);
    return false;
  }
  return desktop->SaveScreenshot(file);
}

// ---------------------------------------------------------------- settings and figures

void DesktopBackend::SetRenderingEnabled(bool enabled) { impl_->options.render = enabled; }
bool DesktopBackend::RenderingEnabled() const { return impl_->options.render; }
void DesktopBackend::SetAdsKit(IAdsKit* kit) { impl_->overlay.SetKit(kit); }
long long DesktopBackend::TextRasterizations() const { return impl_->texts->Rasterizations(); }
bool DesktopBackend::AudioOpen() const { return impl_->mixerOpen; }

DesktopRenderStats DesktopBackend::Stats() const {
  // Works on a copy: the frame counts come from Impl, and the remaining figures are asked from the
  // renderers and caches at the time of the call.
  DesktopRenderStats st = impl_->stats;
  st.drawCalls = impl_->scene->DrawCalls() + impl_->batch->DrawCalls();
  st.textRasterizations = impl_->texts->Rasterizations();
  st.textureCreations = impl_->textures->Creations();
  st.meshUploads = impl_->scene->MeshUploads();
  return st;
}

}  // namespace eng
