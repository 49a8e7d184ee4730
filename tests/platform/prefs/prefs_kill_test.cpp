// Kills a writing process with SIGKILL at random moments and checks that every write it acknowledged
// (after the setter returned) is in the store when it is opened again.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "platform/log/log.h"
#include "platform/prefs/sqlite_prefs_store.h"
#include "tests/platform/prefs/kill_test_values.h"
#include "tests/platform/prefs/temp_dir.h"

namespace {

struct Child {
  pid_t pid = -1;
  int acks = -1;
};

Child Spawn(const std::string& path, std::int32_t first, int checkpointPages, int hardLimitPages) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const std::string firstText = std::to_string(first);
  const std::string pagesText = std::to_string(checkpointPages);
  const std::string hardText = std::to_string(hardLimitPages);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    execl(DW_PREFS_KILL_CHILD, DW_PREFS_KILL_CHILD, path.c_str(), firstText.c_str(), pagesText.c_str(),
          hardText.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  return {pid, fds[0]};
}

// Reads whole 4-byte acknowledgements; `partial` carries a split one between calls.
void ReadAcks(int fd, std::string& partial, std::int32_t& lastAck, int& count, bool& eof) {
  char buf[4096];
  const ssize_t n = read(fd, buf, sizeof buf);
  if (n <= 0) {
    eof = true;
    return;
  }
  partial.append(buf, static_cast<std::size_t>(n));
  std::size_t used = 0;
  for (; used + 4 <= partial.size(); used += 4) {
    std::int32_t i;
    std::memcpy(&i, partial.data() + used, 4);
    lastAck = i;
    ++count;
  }
  partial.erase(0, used);
}

TEST(PrefsKill, AcknowledgedWritesSurviveSigkill) {
  eng::LogCapture cap;
  TempDir dir;
  const std::string path = (dir / "prefs.db").string();
  std::mt19937 rng(20240305);
  std::int32_t lastAck = -1;  // writes 0..lastAck were all acknowledged, in order
  int totalAcks = 0;
  int killsAfterWrites = 0;
  constexpr int kKills = 120;

  for (int round = 0; round < kKills; ++round) {
    // Low thresholds in every other round make kills land during background checkpoints too.
    Child child = round % 2 == 0 ? Spawn(path, lastAck + 1, 30, 60) : Spawn(path, lastAck + 1, 1000, 16384);
    ASSERT_GT(child.pid, 0);
    std::string partial;
    int acks = 0;
    bool eof = false;
    // Most rounds kill at a random moment after the child's first write, so that slow start-ups (a
    // sanitizer build) do not turn them into start-up kills; every fourth round counts from the start.
    if (round % 4 != 0) {
      while (!eof && acks == 0) ReadAcks(child.acks, partial, lastAck, acks, eof);
    }
    const auto killAt = std::chrono::steady_clock::now() +
                        std::chrono::microseconds(std::uniform_int_distribution(0, 30000)(rng));
    while (!eof) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(killAt - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      pollfd p{child.acks, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left.count())) > 0) ReadAcks(child.acks, partial, lastAck, acks, eof);
    }
    kill(child.pid, SIGKILL);
    while (!eof) ReadAcks(child.acks, partial, lastAck, acks, eof);  // acknowledgements sent before the kill
    close(child.acks);
    int status = 0;
    waitpid(child.pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended by itself: " << status;
    totalAcks += acks;
    if (acks > 0) ++killsAfterWrites;

    auto store = eng::SqlitePrefsStore::OpenFile(path, {.backgroundCheckpoint = false});
    ASSERT_TRUE(store->IsPersistent());
    for (std::int32_t i = 0; i <= lastAck; ++i) {
      ASSERT_TRUE(HasKillTestValue(*store, i)) << "acknowledged write " << i << " lost after round " << round;
    }
    ASSERT_GE(store->GetInt("last", -1), lastAck);
  }
  EXPECT_FALSE(cap.Contains("not a readable preference store"));
  EXPECT_FALSE(std::filesystem::exists(dir / "prefs.db.corrupt-1"));
  // The kills must have interrupted real work, not just process start-up.
  EXPECT_GT(killsAfterWrites, kKills / 2);
  EXPECT_GT(totalAcks, 1000);
}

}  // namespace
