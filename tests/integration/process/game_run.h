/*
 * RunGame forks, applies the Options in the child, sends its output to a temporary file and execs
 * the binary named by DW_GAME_EXE. The parent blocks until the child ends, then reads that file
 * into a Result. Args covers runs that need nothing but command-line arguments; a test sets
 * further Options fields on what it returns.
 */
#pragma once
// Runs the game's executable as a player's shell would, with what a test wants around it, and
// returns how it ended and everything it printed.
#include <fcntl.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/prefs/temp_dir.h"

namespace gamerun {

struct Options {
  std::vector<std::string> args;
  std::filesystem::path workingFolder;  // empty: the test's own
  std::optional<rlim_t> fileSizeLimit;  // bytes, as ulimit -f sets it
  std::optional<int> cpu;               // pinned to this processor
};

inline Options Args(std::vector<std::string> args) {
  Options o;
  o.args = std::move(args);
  return o;
}

struct Result {
  bool exited = false;
  int code = -1;
  int signal = 0;
  std::string output;  // stdout and stderr together
  bool Printed(const std::string& text) const { return output.find(text) != std::string::npos; }
};

inline Result RunGame(const Options& o) {
  // mkstemp fills in the X's in place, so this array then holds the path that is read back and
  // unlinked below.
  char pattern[] = "/tmp/dw-game-run-XXXXXX";
  const int fd = mkstemp(pattern);
  Result r;
  if (fd < 0) return r;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fd, STDOUT_FILENO);
    dup2(fd, STDERR_FILENO);
    // _exit skips the exit handlers and stream buffers inherited from the test process. Code 126
    // means the folder could not be entered, 127 below that execv failed.
    if (!o.workingFolder.empty() && chdir(o.workingFolder.c_str()) != 0) _exit(126);
    if (o.fileSizeLimit) {
      rlimit limit{*o.fileSizeLimit, *o.fileSizeLimit};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (o.cpu) {
      cpu_set_t set;
      CPU_ZERO(&set);
      CPU_SET(*o.cpu, &set);
      sched_setaffinity(0, sizeof set, &set);
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<char*> argv;
    std::string exe = DW_GAME_EXE;
    argv.push_back(exe.data());
    // execv wants writable pointers, and argv only points into exe and this copy, so both must
    // stay alive until the call.
    std::vector<std::string> args = o.args;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  close(fd);
  r.exited = WIFEXITED(status);
  // A run killed by a signal keeps code -1, so a check for code 0 fails for it too.
  r.code = r.exited ? WEXITSTATUS(status) : -1;
  r.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  std::ifstream in(pattern, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  r.output = text.str();
  unlink(pattern);
  return r;
}

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace gamerun
