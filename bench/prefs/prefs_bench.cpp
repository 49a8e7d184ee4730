// The cost of one preference write against the careful way of saving a whole preference file
// (write a temporary file, fsync it, rename it over the old one), measured on the same disk.
//
// WriteLatencyVsRewrite reports, over 10,000 writes:
//   write_median_us, write_p99_us, write_max_us    one store write
//   rewrite_median_us                              one 15 KB file rewrite
//   rewrite_over_write_median                      budget: at least 10
//   write_max_over_median                          budget: at most 50 (no write waits for a checkpoint)
// Files go to $DW_BENCH_DIR when set, else to the system temp folder.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/prefs/sqlite_prefs_store.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class BenchDir {
 public:
  BenchDir() {
    const char* base = std::getenv("DW_BENCH_DIR");
    std::string pattern =
        ((base && *base) ? fs::path(base) : fs::temp_directory_path()) / "dw-prefs-bench-XXXXXX";
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~BenchDir() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// The keys a play session rewrites all the time: the cash and income texts, counters, time stamps.
std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < 50; ++i) keys.push_back("key_" + std::to_string(i));
  return keys;
}

void StoreWrite(eng::PrefsStore& store, const std::vector<std::string>& keys, int i) {
  const std::string& key = keys[static_cast<std::size_t>(i) % keys.size()];
  if (i % 2 == 0) {
    store.SetString(key, std::to_string(0.123456789 + i) + "-" + std::to_string(i % 300));
  } else {
    store.SetInt(key, i);
  }
}

bool RewriteFile(const fs::path& path, const std::string& contents) {
  const fs::path temp = fs::path(path).concat(".tmp");
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  bool ok = write(fd, contents.data(), contents.size()) == static_cast<ssize_t>(contents.size());
  ok = fsync(fd) == 0 && ok;
  ok = close(fd) == 0 && ok;
  return ok && rename(temp.c_str(), path.c_str()) == 0;
}

std::string FileContents() { return std::string(15 * 1024, 'p'); }

double Percentile(std::vector<double> sorted, double q) {
  const auto index = static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1));
  return sorted[index];
}

void BM_WriteLatencyVsRewrite(benchmark::State& state) {
  eng::Log::SetConsoleEnabled(false);
  constexpr int kWrites = 10000;
  constexpr int kRewrites = 300;
  for (auto _ : state) {
    BenchDir dir;
    std::vector<double> writes;
    writes.reserve(kWrites);
    sync();  // start from a settled disk, not one still flushing what ran before
    {
      auto store = eng::SqlitePrefsStore::OpenFile(dir.Path() / "prefs.db");
      const auto keys = Keys();
      for (int i = 0; i < kWrites; ++i) {
        const auto start = Clock::now();
        StoreWrite(*store, keys, i);
        writes.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
      }
      state.counters["background_checkpoints"] = store->BackgroundCheckpoints();
    }
    std::vector<double> rewrites;
    const std::string contents = FileContents();
    for (int i = 0; i < kRewrites; ++i) {
      const auto start = Clock::now();
      RewriteFile(dir.Path() / "prefs.json", contents);
      rewrites.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(writes.begin(), writes.end());
    std::sort(rewrites.begin(), rewrites.end());
    const double median = Percentile(writes, 0.5);
    const double rewriteMedian = Percentile(rewrites, 0.5);
    state.counters["write_median_us"] = median;
    state.counters["write_p99_us"] = Percentile(writes, 0.99);
    state.counters["write_max_us"] = writes.back();
    state.counters["rewrite_median_us"] = rewriteMedian;
    state.counters["rewrite_over_write_median"] = rewriteMedian / median;
    state.counters["write_max_over_median"] = writes.back() / median;
  }
}
BENCHMARK(BM_WriteLatencyVsRewrite)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_StoreWrite(benchmark::State& state) {
  eng::Log::SetConsoleEnabled(false);
  BenchDir dir;
  auto store = eng::SqlitePrefsStore::OpenFile(dir.Path() / "prefs.db");
  const auto keys = Keys();
  int i = 0;
  for (auto _ : state) StoreWrite(*store, keys, i++);
}
BENCHMARK(BM_StoreWrite)->Unit(benchmark::kMicrosecond);

void BM_Rewrite15KFile(benchmark::State& state) {
  BenchDir dir;
  const std::string contents = FileContents();
  for (auto _ : state) {
    if (!RewriteFile(dir.Path() / "prefs.json", contents)) state.SkipWithError("rewrite failed");
  }
}
BENCHMARK(BM_Rewrite15KFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
