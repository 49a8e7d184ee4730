// A headless run reaches the house in its game time whatever the scheduler does to the service
// worker: here two busy loops share the game's processor.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/integration/process/game_run.h"

namespace {

pid_t BusyLoopOn(int cpu) {
  const pid_t pid = fork();
  if (pid == 0) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    sched_setaffinity(0, sizeof set, &set);
    volatile unsigned long spins = 0;
    for (;;) spins = spins + 1;
  }
  return pid;
}

TEST(StarvedWorker, AShortHeadlessRunFinishesLoadingEveryTime) {
  const int cpu = sched_getcpu() >= 0 ? sched_getcpu() : 0;
  std::vector<pid_t> loops = {BusyLoopOn(cpu), BusyLoopOn(cpu)};
  int loaded = 0;
  constexpr int kRuns = 10;
  for (int i = 0; i < kRuns; ++i) {
    TempDir dir;
    gamerun::Options pinned =
        gamerun::Args({"--headless", "--seconds", "10", "--data-dir", (dir / "data").string()});
    pinned.cpu = cpu;
    const gamerun::Result r = gamerun::RunGame(pinned);
    if (r.Printed("LoadingScene: loading finished")) {
      ++loaded;
    } else {
      ADD_FAILURE() << "run " << i << ":\n" << r.output;
    }
  }
  for (pid_t p : loops) {
    kill(p, SIGKILL);
    waitpid(p, nullptr, 0);
  }
  EXPECT_EQ(loaded, kRuns);
}

}  // namespace
