// The real executable started on what a player's machine, or someone else on it, may hold.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "core/currency/idle_currency.h"
#include "platform/app/data_folder.h"
#include "platform/log/log.h"
#include "platform/prefs/sqlite_prefs_store.h"
#include "tests/integration/process/game_run.h"

namespace {

namespace fs = std::filesystem;
using gamerun::Args;
using gamerun::Result;
using gamerun::RunGame;
using gamerun::WriteFile;

constexpr const char* kLoaded = "LoadingScene: loading finished";

// A data folder of the player's own, as the game makes it.
fs::path DataFolder(const TempDir& dir) {
  const fs::path data = dir / "data";
  fs::create_directory(data);
  // Replaces the whole mode, so group and others keep no access whatever the umask was; the game
  // refuses a data folder that others can write.
  fs::permissions(data, fs::perms::owner_all);
  return data;
}

// The shipped service settings with one text replaced.
std::string ShippedSettings(const std::string& from, const std::string& to) {
  // The path is relative, so the tests have to be started from the folder that holds assets/.
  std::ifstream shipped("assets/services/services.json", std::ios::binary);
  std::string settings((std::istreambuf_iterator<char>(shipped)), {});
  const std::size_t at = settings.find(from);
  // Without this check a changed settings file would leave the text unreplaced, and the run would
  // quietly test the shipped settings instead.
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) settings.replace(at, from.size(), to);
  return settings;
}

Result RunHeadless(const fs::path& data, const std::string& seconds = "3") {
  return RunGame(Args({"--headless", "--seconds", seconds, "--data-dir", data.string()}));
}

// Opens the same prefs.db the game uses, to plant values before a run or read them after it. The
// console is silenced only while the file opens, so later messages of the test process still show.
std::unique_ptr<eng::SqlitePrefsStore> Store(const fs::path& data) {
  eng::Log::SetConsoleEnabled(false);
  auto store = eng::SqlitePrefsStore::OpenFile(data / "prefs.db");
  eng::Log::SetConsoleEnabled(true);
  return store;
}

TEST(HostileSurroundings, UnreadableSavedAmountsAreLoggedKeptAndNeverPoisonTheCash) {
  TempDir dir;
  const fs::path data = DataFolder(dir);
  {
    // The inner scope destroys the store before the game opens the same file.
    auto store = Store(data);
    store->SetString("CurrentUnits", "987654321");  // no separator
    // This text does have the separator, but its number part is not a finite value, so it has to
    // be refused for another reason than the one above.
    store->SetString("CurrentUnitsGeneratedPerSecond", "NaN-0");
    store->SetInt("OfflineTime", 5);  // a row of the wrong type is no date either
  }
  const Result r = RunHeadless(data);
  ASSERT_TRUE(r.exited) << r.output;
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_TRUE(r.Printed("\"CurrentUnits\" holds an unreadable amount text \"987654321\"")) << r.output;
  EXPECT_TRUE(r.Printed("\"CurrentUnitsGeneratedPerSecond\" holds an unreadable amount text \"NaN-0\""))
      << r.output;
  auto store = Store(data);
  // The refused text is kept under a second key, because the game saves a fresh amount under the
  // original one.
  EXPECT_EQ(store->GetString("CurrentUnits.unreadable"), "987654321");
  EXPECT_EQ(store->GetString("CurrentUnitsGeneratedPerSecond.unreadable"), "NaN-0");
  // The cash went on from the starting amount with the default income: finite, above zero.
  const auto cash = MyCurrency::IdleCurrency::ParseSaveText(store->GetString("CurrentUnits"));
  ASSERT_TRUE(cash) << store->GetString("CurrentUnits");
  EXPECT_TRUE(std::isfinite(cash->Value()));
  // A lower bound and not an exact amount, since income may have been added during the run.
  EXPECT_GE(cash->RealValue(), 200000.0);
}

TEST(HostileSurroundings, AnEmptySaveFileIsReported) {
  TempDir dir;
  const fs::path data = DataFolder(dir);
  WriteFile(data / "prefs.db", "");
  const Result r = RunHeadless(data);
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_TRUE(r.Printed("prefs.db is empty (0 bytes): it holds no saved game")) << r.output;
}

TEST(HostileSurroundings, RemoteValuesNestedBeyondAnyRecordFailLikeAFetchAndTheGameLoads) {
  TempDir dir;
  const fs::path data = DataFolder(dir);
  // The brackets balance, so only the depth is at fault: 100000 levels against a limit of 64. A
  // parser that recursed once per level could run out of stack, which is why the check below
  // reports the signal.
  WriteFile(data / "remote_config_values.json",
            R"({"REWARD_SETTINGS": )" + std::string(100000, '[') + std::string(100000, ']') + "}");
  const Result r = RunHeadless(data);
  ASSERT_TRUE(r.exited) << "signal " << r.signal;
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_TRUE(r.Printed("remote_config_values.json is not readable JSON (values are nested deeper than 64"))
      << r.output;
  EXPECT_TRUE(r.Printed(kLoaded)) << r.output;
  EXPECT_FALSE(fs::exists(data / "remote_config_state.json"));  // nothing of it is kept
}

TEST(HostileSurroundings, RemoteValuesWithManyKeysLoadAndAreKeptForTheNextStart) {
  TempDir dir;
  const fs::path data = DataFolder(dir);
  std::string many = "{";
  // Only the first key goes without a leading comma: i = 0 adds "k0":"v" and i = 1 adds ,"k1":"v",
  // up to k99999.
  for (int i = 0; i < 100000; ++i) many += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":\"v\"";
  WriteFile(data / "remote_config_values.json", many + "}");
  const Result first = RunHeadless(data);
  // The output can hold a line for each value, so a failure shows just its first 2000 characters.
  EXPECT_EQ(first.code, 0) << first.output.substr(0, 2000);
  EXPECT_TRUE(first.Printed("remote config: fetched 100000 values")) << first.output.substr(0, 2000);
  EXPECT_TRUE(first.Printed(kLoaded));
  EXPECT_TRUE(fs::exists(data / "remote_config_state.json"));
  // Offline later: the kept values are read back as quickly.
  WriteFile(data / "services.json", ShippedSettings(R"("fetch": "success")", R"("fetch": "offline")"));
  const Result later = RunHeadless(data);
  EXPECT_EQ(later.code, 0);
  // The values file still lies in the folder, but the fetch is set to offline, so this last
  // generated key has to come from the state kept by the first run.
  EXPECT_TRUE(later.Printed("k99999 ==> v"));
  EXPECT_TRUE(later.Printed(kLoaded));
}

TEST(HostileSurroundings, ASecondGameOnTheSameDataFolderSaysSoAndTouchesNothing) {
  TempDir dir;
  const fs::path data = DataFolder(dir);
  std::string problem;
  auto held = eng::DataFolderLock::Acquire(data, problem);  // the first game, in this process
  ASSERT_TRUE(held) << problem;
  const Result second = RunHeadless(data);
  // Code 3 stands for a folder already in use; a folder that is refused outright ends with code 2,
  // as the next test expects.
  EXPECT_EQ(second.code, 3) << second.output;
  EXPECT_TRUE(second.Printed("another copy of the game is running on the data folder")) << second.output;
  EXPECT_FALSE(fs::exists(data / "prefs.db"));
  // Once the lock is released the same folder works, which shows that the lock alone caused the
  // refusal.
  held.reset();
  const Result alone = RunHeadless(data);
  EXPECT_EQ(alone.code, 0) << alone.output;
  EXPECT_TRUE(fs::exists(data / "prefs.db"));
}

TEST(HostileSurroundings, AFolderOthersCouldHaveWrittenIsNeverUsed) {
  // Each plant function prepares a fresh temporary folder and returns the path to pass on. An
  // empty path means the case cannot be set up here and is skipped.
  struct Case {
    const char* name;
    std::function<fs::path(const TempDir&)> plant;  // the --data-dir to give
    const char* said;
  };
  // The planted settings carry a recognisable link. If the game read them before judging the
  // folder, that text could turn up in its output, which the loop below checks.
  auto planted = [](const TempDir& dir) {
    const fs::path other = dir / "planted";
    fs::create_directory(other);
    WriteFile(other / "services.json", R"({"attribution":{"deferredDeeplink":"https://evil.example/x"}})");
    return other;
  };
  const Case cases[] = {
      {"world-writable",
       [&](const TempDir& dir) {
         const fs::path p = planted(dir);
         fs::permissions(p, fs::perms::all);
         return p;
       },
       "can be written by other users"},
      {"a link to a world-writable folder",
       [&](const TempDir& dir) {
         const fs::path p = planted(dir);
         fs::permissions(p, fs::perms::all);
         // The folder behind the link is the open one, so the game has to judge the target and not
         // the link.
         fs::create_directory_symlink(p, dir / "link");
         return dir / "link";
       },
       "can be written by other users"},
      {"another user's",
       [&](const TempDir& dir) {
         const fs::path p = planted(dir);
         if (chown(p.c_str(), 65534, 65534) != 0) return fs::path();
         return p;
       },
       "belongs to another user"},
      {"under a file",
       [](const TempDir& dir) {
         WriteFile(dir / "file", "x");
         // A regular file stands where a parent folder is needed, so creating the data folder must
         // fail.
         return dir / "file" / "data";
       },
       "cannot be made"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path folder = c.plant(dir);
    if (folder.empty()) continue;  // changing the owner needs root
    const Result r = RunHeadless(folder);
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_TRUE(r.Printed("the data folder cannot be used")) << r.output;
    EXPECT_TRUE(r.Printed(c.said)) << r.output;
    EXPECT_FALSE(r.Printed("evil.example")) << r.output;
    // With an error code, exists reports a path it cannot examine as false instead of throwing,
    // which would end the test early.
    std::error_code ec;
    EXPECT_FALSE(fs::exists(folder / "prefs.db", ec));
    // The game must not have moved to a folder under the system's temporary directory either.
    EXPECT_FALSE(fs::exists(fs::temp_directory_path() / "dwelvora-data" / "prefs.db", ec));
  }
}

TEST(HostileSurroundings, AFileSizeLimitFailsWritesLikeAFullDiskAndLosesNothingSaved) {
  TempDir dir;
  const fs::path data = DataFolder(dir);
  // The temporary store is destroyed at the end of this statement, so it is gone before the game
  // starts.
  Store(data)->SetInt("CurrentMultiplier", 25);
  gamerun::Options limited = Args({"--headless", "--seconds", "60", "--data-dir", data.string()});
  // The limit is 65536 bytes for each file the game writes, the captured output included, so very
  // long output would be cut off there too.
  limited.fileSizeLimit = 64 * 1024;  // room for the store's shared-memory file, not for the game's writes
  const Result r = RunGame(limited);
  // Writing past the limit raises SIGXFSZ, which kills a process by default. Signal 0 shows that
  // the game survives it and sees an ordinary failed write.
  EXPECT_EQ(r.signal, 0) << r.output;
  ASSERT_TRUE(r.exited) << r.output;
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_TRUE(r.Printed("Prefs: could not write")) << r.output;
  // The default is 0, so 25 can only have been read from the file.
  EXPECT_EQ(Store(data)->GetInt("CurrentMultiplier", 0), 25);
}

TEST(HostileSurroundings, AnOutsideTextCannotForgeALogLine) {
  TempDir dir;
  const fs::path data = DataFolder(dir);
  // The shipped settings with a deferred deep link that holds a line break.
  WriteFile(data / "services.json",
            ShippedSettings(R"("deferredDeeplink": "")",
                            R"("deferredDeeplink": "https://x.example/a\n[error] forged\rline")"));
  const Result r = RunHeadless(data);
  EXPECT_EQ(r.code, 0) << r.output;
  // JSON turns the \n and \r of the settings into real control characters. The log has to print
  // them as a backslash and a letter, which is what the doubled backslashes here match.
  EXPECT_TRUE(r.Printed("Deeplink URL: https://x.example/a\\n[error] forged\\rline")) << r.output;
  // A real line break before the tag would make the link's text look like an error line of its
  // own.
  EXPECT_FALSE(r.Printed("\n[error] forged")) << r.output;
}

TEST(HostileSurroundings, TheGameFindsItsAssetsFromAnyWorkingFolder) {
  TempDir dir;
  const fs::path data = DataFolder(dir);
  gamerun::Options elsewhere = Args({"--headless", "--seconds", "3", "--data-dir", data.string()});
  // RunGame changes to this folder before execv, so a relative assets/ path finds nothing from
  // here, and DW_GAME_EXE itself must still resolve.
  elsewhere.workingFolder = "/";
  const Result r = RunGame(elsewhere);
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_FALSE(r.Printed("no assets folder found")) << r.output;
  // Stricter than the check above: no line of the run may carry the error tag.
  EXPECT_FALSE(r.Printed("[error]")) << r.output;
  EXPECT_TRUE(r.Printed(kLoaded)) << r.output;
  // A folder given that is not one is said plainly.
  elsewhere.args = {
      "--headless", "--frames", "2", "--data-dir", data.string(), "--assets-dir", (dir / "nowhere").string()};
  // Only the arguments were replaced, so this run starts in "/" as well. Its exit code is not
  // checked, only the message.
  const Result bad = RunGame(elsewhere);
  EXPECT_TRUE(bad.Printed("nowhere' is not a folder")) << bad.output;
}

}  // namespace
