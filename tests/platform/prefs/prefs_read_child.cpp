// Opens the store at argv[1], writes one value, then reads argv[2] times: traced from outside by the
// test that counts the file-lock calls reads make.
#include <cstdio>
#include <cstdlib>

#include "platform/log/log.h"
#include "platform/prefs/sqlite_prefs_store.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  eng::Log::SetConsoleEnabled(false);
  auto store = eng::SqlitePrefsStore::OpenFile(argv[1]);
  store->SetString("CurrentUnits", "0.2-6");
  const long reads = std::strtol(argv[2], nullptr, 10);
  long seen = 0;
  for (long i = 0; i < reads; ++i) {
    seen += store->GetString("CurrentUnits").size() + store->GetInt("CurrentMultiplier", 10) +
            (store->HasKey("IsSoundOn") ? 1 : 0);
  }
  std::printf("%ld\n", seen);
  return 0;
}
