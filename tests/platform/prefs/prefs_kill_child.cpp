// Helper for the kill test: writes values to a store file for ever and, after each setter has returned,
// acknowledges the write's index on stdout (4 bytes, native order). The parent kills it at random.
//   prefs_kill_child <store file> <first index> <checkpoint pages> <hard limit pages>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/log/log.h"
#include "platform/prefs/sqlite_prefs_store.h"
#include "tests/platform/prefs/kill_test_values.h"

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  eng::Log::SetConsoleEnabled(false);
  eng::SqlitePrefsStore::Options options;
  options.checkpointPages = std::atoi(argv[3]);
  options.hardLimitPages = std::atoi(argv[4]);
  auto store = eng::SqlitePrefsStore::OpenFile(argv[1], options);
  if (!store->IsPersistent()) return 3;
  for (std::int32_t i = std::atoi(argv[2]);; ++i) {
    if (!WriteKillTestValue(*store, i)) return 4;
    if (write(STDOUT_FILENO, &i, sizeof i) != sizeof i) return 5;
  }
}
