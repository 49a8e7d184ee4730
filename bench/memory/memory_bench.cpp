// Resident memory of a windowed run of the game against a bare SDL2 + OpenGL 3.3 window, each in a
// process of its own started by this one, at frame 600 and at frame 6,000.
//
// Reports, in MB:
//   game_rss_600, game_rss_6000    the game from a fresh data folder (loading, then the house)
//   bare_rss_600, bare_rss_6000    a window of the game's size that clears and swaps each frame
//   game growth 600 -> 6000        budget: at most 1.10x (no memory kept per frame)
//   game over bare at 6000         budget: at most 2.50x
// Without a display, set SDL_VIDEODRIVER=offscreen (the default here when it is unset).
#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/game_scenes.h"
#include "core/startup/game_process.h"
#include "platform/app/application.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"

namespace {

constexpr long long kEarly = 600;
constexpr long long kLate = 6000;
constexpr int kWidth = 540, kHeight = 960;

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

void Report(long long frame) {
  if (frame == kEarly || frame == kLate) std::printf("rss %lld %ld\n", frame, ResidentKb());
  std::fflush(stdout);
}

int RunGameChild() {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("dw_bench_memory_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  eng::Log::SetConsoleLevel(eng::LogLevel::Error);
  eng::Application::SetDataPath(dir);
  GameProcess::Options process;
  process.dataDir = eng::Application::DataPath();
  process.headless = false;
  GameProcess::Begin(process);
  eng::AppSetup setup = GameAppSetup();
  auto registerScenes = setup.registerScenes;
  setup.registerScenes = [registerScenes](eng::SceneManager& scenes) {
    registerScenes(scenes);
    auto frames = std::make_shared<long long>(0);
    eng::Engine::Current()->AddPhaseHook(eng::FramePhase::Update, [frames] { Report(++*frames); });
  };
  eng::AppOptions options;
  options.frames = kLate;
  const int code = eng::RunApp(options, setup);
  GameProcess::End();
  std::filesystem::remove_all(dir);
  return code;
}

int RunBareChild() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                        kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) return 1;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) return 1;
  SDL_GL_SetSwapInterval(0);
  for (long long frame = 1; frame <= kLate; ++frame) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFlush();
    SDL_GL_SwapWindow(window);
    Report(frame);
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

// Runs this program in `mode` and collects its "rss <frame> <kb>" lines.
std::map<long long, long> RunChild(const char* self, const char* mode) {
  std::map<long long, long> rss;
  int fds[2];
  if (pipe(fds) != 0) return rss;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    execl(self, self, mode, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  FILE* in = fdopen(fds[0], "r");
  long long frame = 0;
  long kb = 0;
  char line[256];
  while (in && std::fgets(line, sizeof line, in)) {
    if (std::sscanf(line, "rss %lld %ld", &frame, &kb) == 2) rss[frame] = kb;
  }
  if (in) std::fclose(in);
  int status = 0;
  waitpid(pid, &status, 0);
  return rss;
}

void Verdict(const char* label, double ratio, double budget) {
  std::printf("%s = %.2fx (budget %.2fx): %s\n", label, ratio, budget, ratio <= budget ? "within" : "OVER");
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (argc > 1 && std::strcmp(argv[1], "--game") == 0) return RunGameChild();
  if (argc > 1 && std::strcmp(argv[1], "--bare") == 0) return RunBareChild();

  const std::map<long long, long> game = RunChild("/proc/self/exe", "--game");
  const std::map<long long, long> bare = RunChild("/proc/self/exe", "--bare");
  auto mb = [](const std::map<long long, long>& m, long long frame) {
    auto it = m.find(frame);
    return it == m.end() ? -1.0 : it->second / 1024.0;
  };
  const double g600 = mb(game, kEarly), g6000 = mb(game, kLate), b600 = mb(bare, kEarly),
               b6000 = mb(bare, kLate);
  std::printf("game_rss_600 %.1f MB, game_rss_6000 %.1f MB, bare_rss_600 %.1f MB, bare_rss_6000 %.1f MB\n",
              g600, g6000, b600, b6000);
  if (g600 <= 0 || g6000 <= 0 || b6000 <= 0) {
    std::printf("memory: a run did not reach frame %lld\n", kLate);
    return 1;
  }
  Verdict("game growth 600 -> 6000", g6000 / g600, 1.10);
  Verdict("game over bare at 6000", g6000 / b6000, 2.50);
  return 0;
}
