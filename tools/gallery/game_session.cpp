/*
 * Brings up the process state, then the back end, then the engine, and tears them down in the
 * reverse order. Game time passes only through Step, at a fixed 1/60 s a frame, so each wait here
 * is a loop over frames. The engine owns the back end; backend_ is a bare pointer that is good
 * only while engine_ lives.
 */
#include "tools/gallery/game_session.h"

#include <SDL2/SDL.h>

#include <cstdlib>

#include "app/game_scenes.h"
#include "core/game/game_manager.h"
#include "core/startup/game_process.h"
#include "platform/backends/desktop_backend.h"
#include "platform/scene/engine.h"
#include "platform/time/time.h"
#include "scenes/house/house_scene.h"
#include "scenes/loading/loading_scene_builder.h"
#include "ui/screens/base_screen_manager.h"

namespace {
constexpr double kFrame = 1.0 / 60.0;
}

std::unique_ptr<GameSession> GameSession::Start(const Options& options, std::string* why) {
  // The final 0 keeps a value already in the environment, so a caller can pick another driver.
  // Both must be set before SDL initialises, since it reads them then.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // The GL driver is loaded once for the process, not with every back end.
  static const bool kept = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
  (void)kept;

  GameProcess::Options process;
  process.dataDir = options.dataDir;
  process.headless = false;
  GameProcess::Begin(process);

  eng::DesktopOptions desktop;
  desktop.windowSize = options.window;
  desktop.hidden = true;
  desktop.vsync = false;
  desktop.audio = false;
  desktop.fixedFrameDelta = kFrame;
  std::string reason;
  auto backend = eng::DesktopBackend::Create(desktop, &reason);
  if (!backend) {
    // Begin has already run, and no session exists whose destructor would call End.
    GameProcess::End();
    if (why) *why = reason;
    return nullptr;
  }
  std::unique_ptr<GameSession> s(new GameSession());
  // Taken before the move into the engine, which leaves `backend` empty.
  s->backend_ = backend.get();
  s->backend_->SetRenderingEnabled(false);
  s->engine_ = std::make_unique<eng::Engine>(std::move(backend));
  RegisterGameScenes(s->engine_->Scenes());
  GameProcess::AttachToEngine(*s->engine_);
  s->engine_->Scenes().LoadSceneNow(kLoadingSceneIndex);
  return s;
}

GameSession::~GameSession() {
  // Scenes go while the engine still exists, and the process state ends after both.
  if (engine_) engine_->Scenes().UnloadAll();
  engine_.reset();
  GameProcess::End();
}

void GameSession::Seconds(double seconds) {
  // Rounds to the nearest frame and runs at least one: 1.0 gives 60 frames, 0 gives 1.
  const int frames = std::max(1, static_cast<int>(seconds / kFrame + 0.5));
  for (int i = 0; i < frames; ++i) engine_->Step();
}

bool GameSession::ReachHouse() {
  // The start-up waits on worker threads (the remote configuration's check) as well as on frames; a
  // busy machine answers them late in game time, so the budget is generous.
  for (int i = 0; i < 120 * 60; ++i) {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->isGameInitialized) {
      Seconds(1.0);
      return true;
    }
    engine_->Step();
  }
  return false;
}

bool GameSession::ReloadHouse() {
  BaseScreenManager::ReleaseResources();
  engine_->Scenes().LoadSceneNow(HouseScene::kBuildIndex);
  engine_->Step();
  return ReachHouse();
}

eng::ImageRgba GameSession::Capture() { return backend_->CaptureFrame(*engine_); }
