/*
 * Checks the preference store first as one contract shared by two backends, then the SQLite file
 * store on its own: persistence, damaged files, foreign rows, locking, fallback, closing and log
 * size. The parameterised fixture gives each case a fresh store, on file or in memory. The later
 * tests work in their own temporary folder and often drop the store before opening the same path
 * again, so that the second open shows what reached the disk. Captured log lines confirm how a
 * problem was reported. The last test swaps the shared current store and puts the default back.
 */
#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <thread>

#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/prefs/sqlite_prefs_store.h"
#include "tests/platform/prefs/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using eng::PrefType;
using eng::SqlitePrefsStore;

// Binary mode and raw stream iterators keep NUL bytes and line ends as they are, which the
// byte-for-byte comparisons need. A file that cannot be opened gives the same empty string as an
// empty file.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Truncation leaves exactly these bytes in the file, and the stream closes on return, before a
// caller opens a store on the path.
void WriteAll(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The same behaviour is required of the in-memory store (tests, fallback) and the file store.
class PrefsStoreTest : public ::testing::TestWithParam<bool> {
 protected:
  // The check on IsPersistent stops a file store that fell back to memory from passing the shared
  // tests without touching a file. A fatal failure here also keeps the test body from running.
  void SetUp() override {
    store_ = GetParam() ? SqlitePrefsStore::OpenFile(dir_ / "prefs.db") : SqlitePrefsStore::OpenMemory();
    ASSERT_EQ(store_->IsPersistent(), GetParam());
  }
  // Declared before the store because members are destroyed in reverse order: the store lets go of
  // its file while the folder object still exists.
  TempDir dir_;
  std::unique_ptr<SqlitePrefsStore> store_;
};

TEST_P(PrefsStoreTest, ValuesOfEachTypeAndDefaults) {
  auto& s = *store_;
  EXPECT_EQ(s.GetInt("none", -7), -7);
  EXPECT_EQ(s.GetFloat("none", 2.5f), 2.5f);
  EXPECT_EQ(s.GetString("none", "fallback"), "fallback");
  EXPECT_EQ(s.GetString("none"), "");
  EXPECT_FALSE(s.HasKey("none"));

  for (int v : {0, 1, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
    ASSERT_TRUE(s.SetInt("i", v));
    EXPECT_EQ(s.GetInt("i", 99), v);
  }
  // These values sit at the edges of float: 1e-45f is the smallest subnormal, and 16777217 is 2^24
  // + 1, which float cannot hold and rounds to 16777216.
  for (float v : {0.1f, -0.0f, 1e-45f, std::numeric_limits<float>::max(),
                  -std::numeric_limits<float>::infinity(), 16777217.0f, 3.14159274f}) {
    ASSERT_TRUE(s.SetFloat("f", v));
    // Comparing bits catches a lost sign on -0.0f, which == would treat as equal to 0.0f.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(s.GetFloat("f", 99)), std::bit_cast<std::uint32_t>(v)) << v;
  }
  // NaN is unequal even to itself, so it is checked apart from the loop, and only for being a NaN.
  s.SetFloat("f", std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(std::isnan(s.GetFloat("f", 1)));
  // The explicit length 3 keeps the NUL and the b after it; built from the bare literal, the
  // string would end at "a".
  for (const std::string& v :
       {std::string(), std::string("a\0b", 3), std::string("caf\xC3\xA9 \xF0\x9F\x98\x80"),
        std::string(100000, 'x'), std::string("0.2-6")}) {
    ASSERT_TRUE(s.SetString("s", v));
    EXPECT_EQ(s.GetString("s", "d"), v);
  }
  EXPECT_EQ(s.TypeOf("i"), PrefType::Int);
  EXPECT_EQ(s.TypeOf("f"), PrefType::Float);
  EXPECT_EQ(s.TypeOf("s"), PrefType::String);
}

TEST_P(PrefsStoreTest, ReadingAnotherTypeGivesTheDefault) {
  auto& s = *store_;
  s.SetInt("flag", 1);
  s.SetString("text", "42");
  s.SetFloat("real", 3.0f);
  EXPECT_EQ(s.GetFloat("flag", 5.0f), 5.0f);
  EXPECT_EQ(s.GetString("flag", "d"), "d");
  EXPECT_EQ(s.GetInt("text", -1), -1);  // a number-like text is still a text
  EXPECT_EQ(s.GetInt("real", -1), -1);
  // A setter of another type replaces both value and type.
  s.SetFloat("flag", 0.5f);
  EXPECT_EQ(s.GetInt("flag", 9), 9);
  EXPECT_EQ(s.GetFloat("flag", 9), 0.5f);
  EXPECT_TRUE(s.HasKey("flag"));
}

TEST_P(PrefsStoreTest, DeleteOneAndAll) {
  auto& s = *store_;
  s.SetInt("a", 1);
  s.SetString("b", "x");
  EXPECT_TRUE(s.DeleteKey("a"));
  // Deleting a key that does not exist counts as success.
  EXPECT_TRUE(s.DeleteKey("never-set"));
  EXPECT_FALSE(s.HasKey("a"));
  EXPECT_EQ(s.GetInt("a", 3), 3);
  EXPECT_TRUE(s.HasKey("b"));
  EXPECT_TRUE(s.DeleteAll());
  EXPECT_FALSE(s.HasKey("b"));
  EXPECT_TRUE(s.Save());
  s.SetInt("a", 2);  // usable after clearing
  EXPECT_EQ(s.GetInt("a"), 2);
}

TEST_P(PrefsStoreTest, KeysAreStoredLiterally) {
  auto& s = *store_;
  const std::string keys[] = {"x'); DROP TABLE prefs; --",
                              "\"quoted\" and 'single'",
                              "%",
                              "_",
                              "",
                              std::string("k\0tail", 6),
                              "k",
                              "K"};
  // All keys are written before one is read, so two keys treated as the same would show the later
  // index: if "k" and "K" were folded together, "k" would read 7 instead of 6. In the same way, a
  // key cut at its NUL would make "k\0tail" read a later number than its own 5.
  for (std::size_t i = 0; i < std::size(keys); ++i) s.SetInt(keys[i], static_cast<int>(i));
  for (std::size_t i = 0; i < std::size(keys); ++i)
    EXPECT_EQ(s.GetInt(keys[i], -1), static_cast<int>(i)) << i;
  s.DeleteKey("%");
  EXPECT_TRUE(s.HasKey("_"));  // no pattern matching
  EXPECT_TRUE(s.HasKey("k"));
}

// The name generator turns the bool into a readable suffix, so a failing test says which backend
// it ran on.
INSTANTIATE_TEST_SUITE_P(Backends, PrefsStoreTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

TEST(SqlitePrefsStore, ValuesPersistAcrossCloseAndReopen) {
  TempDir dir;
  const auto path = dir / "nested/data/prefs.db";  // folders are created
  {
    auto s = SqlitePrefsStore::OpenFile(path);
    s->SetInt("CurrentMultiplier", 25);
    s->SetFloat("CurrentDiamonds", 50.5f);
    s->SetString("CurrentUnits", "0.2-6");
    s->SetInt("gone", 1);
    s->DeleteKey("gone");
  }
  // The first store was destroyed at the end of the inner scope, so these values can only come
  // from the file.
  auto s = SqlitePrefsStore::OpenFile(path);
  EXPECT_TRUE(s->IsPersistent());
  EXPECT_EQ(s->GetInt("CurrentMultiplier"), 25);
  EXPECT_EQ(s->GetFloat("CurrentDiamonds"), 50.5f);
  EXPECT_EQ(s->GetString("CurrentUnits"), "0.2-6");
  EXPECT_FALSE(s->HasKey("gone"));
}

// Each case leaves a different kind of bad file at the store's path. Opening it must log an error,
// keep the old file under a new name and still return a working, persistent store with none of the
// old keys.
TEST(SqlitePrefsStore, UnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> damage;
  };
  // 2000 rows of 40 characters make the file long enough for the damage below, which needs more
  // than 16384 bytes. The store is closed when the lambda returns, before the bytes are read.
  auto validStore = [](const fs::path& p) {
    auto s = SqlitePrefsStore::OpenFile(p);
    for (int i = 0; i < 2000; ++i) s->SetString("key" + std::to_string(i), std::string(40, 'v'));
  };
  const Case cases[] = {
      {"text", [](const fs::path& p) { WriteAll(p, "{\"CurrentUnits\":\"0.2-6\"} not a database"); }},
      {"damaged page",
       [&](const fs::path& p) {
         validStore(p);
         std::string bytes = ReadAll(p);
         // A failed ASSERT returns from this lambda only; the test itself would carry on.
         ASSERT_GT(bytes.size(), 4 * 4096u);
         // Overwrites bytes 8192 to 12287, the third block of 4096. The start of the file, with
         // SQLite's header, stays intact, so looking at the header alone would not reveal the
         // damage.
         for (std::size_t i = 2 * 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(i * 7);
         WriteAll(p, bytes);
       }},
      {"other program's table",
       [](const fs::path& p) {
         // This file is a sound SQLite database; only the columns of its prefs table differ from
         // what the store expects.
         sqlite3* db = nullptr;
         sqlite3_open(p.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE prefs (name TEXT)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const auto path = dir / "prefs.db";
    c.damage(path);
    // Read before the store opens the path, since opening moves the file away.
    const std::string original = ReadAll(path);
    eng::LogCapture cap;
    auto s = SqlitePrefsStore::OpenFile(path);
    EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, "is not a readable preference store"));
    EXPECT_TRUE(cap.Contains("prefs.db.corrupt-1"));
    EXPECT_TRUE(ReadAll(dir / "prefs.db.corrupt-1") == original);  // byte for byte, as it was found
    EXPECT_TRUE(s->IsPersistent());
    EXPECT_FALSE(s->HasKey("key1"));
    EXPECT_TRUE(s->SetInt("fresh", 1));
    // Closing first makes the next open read "fresh" from disk, which shows that the replacement
    // file is a real store.
    s.reset();
    EXPECT_EQ(SqlitePrefsStore::OpenFile(path)->GetInt("fresh"), 1);
  }
  // A second bad file does not overwrite the first one kept aside.
  eng::LogCapture cap;
  TempDir dir;
  WriteAll(dir / "prefs.db", "first");
  SqlitePrefsStore::OpenFile(dir / "prefs.db").reset();
  fs::remove(dir / "prefs.db");
  WriteAll(dir / "prefs.db", "second");
  SqlitePrefsStore::OpenFile(dir / "prefs.db").reset();
  EXPECT_EQ(ReadAll(dir / "prefs.db.corrupt-1"), "first");
  EXPECT_EQ(ReadAll(dir / "prefs.db.corrupt-2"), "second");
}

TEST(SqlitePrefsStore, AnEmptyFileIsReportedAsALostSaveAndStartsANewOne) {
  TempDir dir;
  // SQLite accepts a zero-byte file as a new, empty database, so without a separate report a lost
  // save would look just like a first start.
  WriteAll(dir / "prefs.db", "");
  eng::LogCapture cap;
  auto s = SqlitePrefsStore::OpenFile(dir / "prefs.db");
  EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, "prefs.db is empty (0 bytes): it holds no saved game"));
  EXPECT_TRUE(s->IsPersistent());
  EXPECT_TRUE(s->SetInt("fresh", 1));
  s.reset();
  // A second capture is needed because the first one already holds the message; once a value has
  // been saved, the warning must not come back.
  eng::LogCapture again;
  EXPECT_EQ(SqlitePrefsStore::OpenFile(dir / "prefs.db")->GetInt("fresh"), 1);
  EXPECT_FALSE(again.Contains("is empty"));
}

TEST(SqlitePrefsStore, RowsWrittenByAnotherProgramReadAsTheirTypeSays) {
  TempDir dir;
  const auto path = dir / "prefs.db";
  SqlitePrefsStore::OpenFile(path).reset();  // the table
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // Each row gives key, type and value, where type 0 is read as int, 1 as float and 2 as text.
  // SQLite stores a NaN as NULL, hence the 'nan' row. The blob x'610062' is the three bytes a,
  // NUL, b, and type 9 matches no known type, so that row is skipped with a warning.
  sqlite3_exec(
      db,
      "INSERT INTO prefs VALUES ('int', 0, 7), ('float', 1, 2.5), ('nan', 1, NULL), ('text', 2, 'a'),"
      " ('blob', 2, x'610062'), ('wrong', 0, 'abc'), ('odd', 9, 'x')",
      nullptr, nullptr, nullptr);
  sqlite3_close(db);
  eng::LogCapture cap;
  auto s = SqlitePrefsStore::OpenFile(path);
  EXPECT_EQ(s->GetInt("int"), 7);
  EXPECT_EQ(s->GetFloat("float"), 2.5f);
  EXPECT_TRUE(std::isnan(s->GetFloat("nan")));
  EXPECT_EQ(s->GetString("text"), "a");
  EXPECT_EQ(s->GetString("blob"), std::string("a\0b", 3));
  // The row exists with type int, so the default of 5 is not used, even though its text holds no
  // number and converts to 0.
  EXPECT_EQ(s->GetInt("wrong", 5), 0);  // as SQLite converts the text
  EXPECT_FALSE(s->HasKey("odd"));
  EXPECT_TRUE(cap.Contains(eng::LogLevel::Warning, "\"odd\" has the unknown type 9"));
}

#ifdef DW_PREFS_READ_CHILD
// Counts the file-lock system calls of a process that opens the store, writes once and then reads
// `reads` times, traced from outside.
int LockCalls(const fs::path& path, int reads, const fs::path& trace) {
  // Leak checking traces the process itself, which a traced process cannot.
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 strace -f -qq -e trace=fcntl,flock -o '" +
                              trace.string() + "' '" + DW_PREFS_READ_CHILD + "' '" + path.string() + "' " +
                              std::to_string(reads) + " >/dev/null 2>&1";
  // A negative result means the traced run failed, which keeps it apart from a real count of zero.
  if (std::system(command.c_str()) != 0) return -1;
  std::string text = ReadAll(trace);
  // The -qq option silences strace's own attach and exit messages, so the number of lines in the
  // trace stands for the number of lock calls.
  int count = 0;
  for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; ++at) ++count;
  return count;
}

// Both runs open, write and close in the same way on fresh files and differ only in the number of
// reads. That fixed cost cancels out in the comparison, while even one lock per round of reads
// would add 19,990 calls.
TEST(SqlitePrefsStore, ReadsComeFromMemoryAndTakeNoFileLocks) {
  if (std::system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
  TempDir dir;
  const int few = LockCalls(dir / "few.db", 10, dir / "few.trace");
  if (few < 0) GTEST_SKIP() << "strace cannot trace here";
  const int many = LockCalls(dir / "many.db", 20000, dir / "many.trace");
  EXPECT_GT(few, 0);  // the open, the write and the close do lock
  EXPECT_EQ(many, few) << "20,000 reads took " << (many - few) << " more lock calls than 10";
}
#endif

TEST(SqlitePrefsStore, UnopenablePathFallsBackToMemoryAndTouchesNothing) {
  TempDir dir;
  fs::create_directory(dir / "prefs.db");  // a folder where the file should be
  eng::LogCapture cap;
  auto s = SqlitePrefsStore::OpenFile(dir / "prefs.db");
  EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, "preferences are kept in memory"));
  EXPECT_FALSE(s->IsPersistent());
  // The folder is neither replaced nor moved aside: that treatment is for files that were found
  // and could not be read.
  EXPECT_TRUE(fs::is_directory(dir / "prefs.db"));
  EXPECT_FALSE(fs::exists(dir / "prefs.db.corrupt-1"));
  EXPECT_TRUE(s->SetInt("a", 4));
  EXPECT_EQ(s->GetInt("a"), 4);
}

TEST(SqlitePrefsStore, ClosedStoreReadsDefaultsAndWarnsOnce) {
  TempDir dir;
  auto s = SqlitePrefsStore::OpenFile(dir / "prefs.db");
  s->SetInt("a", 1);
  s->Close();
  eng::LogCapture cap;
  EXPECT_EQ(s->GetInt("a", 7), 7);
  EXPECT_FALSE(s->SetInt("a", 2));
  EXPECT_FALSE(s->HasKey("a"));
  // Three calls reached the closed store, yet the warning appears once.
  EXPECT_EQ(cap.Count("the store is closed"), 1);
  // The value is still 1, so the refused write of 2 never reached the file.
  EXPECT_EQ(SqlitePrefsStore::OpenFile(dir / "prefs.db")->GetInt("a"), 1);
}

TEST(SqlitePrefsStore, WriteAheadLogStaysBounded) {
  TempDir dir;
  const auto wal = dir / "prefs.db-wal";
  {
    // Written to without a pause, so only the hard limit acts.
    SqlitePrefsStore::Options o;
    o.checkpointPages = 50;
    o.hardLimitPages = 100;
    // A quiet time of an hour keeps the background thread from acting during the loop, which
    // leaves the limit of 100 pages to the writes themselves.
    o.quiet = std::chrono::hours(1);
    auto s = SqlitePrefsStore::OpenFile(dir / "prefs.db", o);
    int most = 0;
    for (int i = 0; i < 1000; ++i) {
      s->SetInt("counter", i);
      most = std::max(most, s->WalPages());
    }
    // A checkpoint inside a write can find the background connection reading and finish a write later.
    EXPECT_LE(most, 110);
    // Zero here proves that the bound above was held without the background thread.
    EXPECT_EQ(s->BackgroundCheckpoints(), 0);
    EXPECT_GT(fs::file_size(wal), 0u);
    EXPECT_TRUE(s->Checkpoint());
    // An explicit checkpoint also cuts the log file to zero length, not just copies its pages into
    // the database.
    EXPECT_EQ(fs::file_size(wal), 0u);
    EXPECT_EQ(s->GetInt("counter"), 999);
  }
  // Once writes pause, the background thread folds the log in without any explicit call.
  SqlitePrefsStore::Options o;
  o.checkpointPages = 20;
  o.quiet = std::chrono::milliseconds(20);
  o.truncatePages = 0;  // and cuts the log file back, sparing the next write that work
  auto s = SqlitePrefsStore::OpenFile(dir / "prefs.db", o);
  for (int i = 0; i < 30; ++i) s->SetInt("counter", i);
  // Waits at most 500 times 10 ms, about 5 seconds, and stops as soon as both conditions hold. The
  // file size is polled as well as the counter, so the checks below do not depend on both changing
  // at the same moment.
  for (int wait = 0; wait < 500 && (s->BackgroundCheckpoints() == 0 || fs::file_size(wal) > 0); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_GT(s->BackgroundCheckpoints(), 0);
  EXPECT_EQ(fs::file_size(wal), 0u);
  s->SetInt("counter", 30);  // the first write after a complete checkpoint starts the log over
  EXPECT_LT(s->WalPages(), 20);
  EXPECT_EQ(s->GetInt("counter"), 30);
}

TEST(Prefs, CurrentStoreDefaultsToMemoryAndCanBeReplaced) {
  // Passing null installs the default memory store, so the test does not depend on what was
  // current before.
  eng::Prefs::SetCurrent(nullptr);
  EXPECT_FALSE(eng::Prefs::Current().IsPersistent());
  eng::Prefs::Current().SetInt("a", 1);
  EXPECT_EQ(eng::Prefs::Current().GetInt("a"), 1);

  TempDir dir;
  eng::Prefs::SetCurrent(SqlitePrefsStore::OpenFile(dir / "prefs.db"));
  EXPECT_TRUE(eng::Prefs::Current().IsPersistent());
  // Replacing the store does not carry values over: "a" was set only in the memory store.
  EXPECT_FALSE(eng::Prefs::Current().HasKey("a"));
  eng::Prefs::Current().SetInt("b", 2);
  eng::Prefs::SetCurrent(nullptr);  // closes the file store: its data is on disk
  EXPECT_FALSE(eng::Prefs::Current().HasKey("b"));
  EXPECT_EQ(SqlitePrefsStore::OpenFile(dir / "prefs.db")->GetInt("b"), 2);
}

}  // namespace
