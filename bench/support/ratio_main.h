#pragma once
// The main of a benchmark program that compares one run with its baseline: runs every benchmark, then
// prints their time per iteration over the baseline's against a budget.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Keeps each run's time per iteration so the ratio can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration) times[r.run_name.function_name] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

// Prints "<label>: A / B = R x" for a measured run and its baseline, the times per iteration in the runs'
// own time unit (give both the same); nothing when either did not run.
inline void PrintRatio(const RatioReporter& reporter, const char* measured, const char* baseline,
                       const char* label) {
  auto m = reporter.times.find(measured);
  auto b = reporter.times.find(baseline);
  if (m == reporter.times.end() || b == reporter.times.end() || b->second <= 0) return;
  std::printf("%s: %.3f / %.3f = %.2fx\n", label, m->second, b->second, m->second / b->second);
}

// Prints "<label> = R x (budget B x): within|OVER"; before it, when `showTime`, the measured run's time
// per iteration in microseconds.
inline int RunRatioMain(int argc, char** argv, const char* measured, const char* baseline, const char* label,
                        double budget, bool showTime = false) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto m = reporter.times.find(measured);
  auto b = reporter.times.find(baseline);
  if (m != reporter.times.end() && b != reporter.times.end() && b->second > 0) {
    const double ratio = m->second / b->second;
    if (showTime) std::printf("%s %.1f us; ", measured, m->second / 1000.0);
    std::printf("%s = %.2fx (budget %.2fx): %s\n", label, ratio, budget, ratio <= budget ? "within" : "OVER");
  }
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
