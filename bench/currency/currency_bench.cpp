// Speed of the amount type against plain double on the same work, reported as ratios at the end of the
// run. Every benchmark first checks, outside its timed loop, that its results equal the step-by-step
// rules on its data set, and stops the run if they do not.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/currency/idle_currency.h"
#include "core/currency/idle_currency_reference.h"

using MyCurrency::IdleCurrency;
namespace Reference = MyCurrency::Reference;

namespace {

// Each timed loop makes one pass over this many items, and PrintRatios divides by the same number
// to get the time per item. A loop of another length would print a wrong per-item figure.
constexpr int kCount = 4096;

// Equality here is exact: the first sizeof(double) bytes are compared as bits, so the mantissa has
// to be stored first in the object. A difference in the last bit, or 0.0 against -0.0, counts as a
// mismatch.
bool Same(const IdleCurrency& a, const IdleCurrency& b) {
  return std::memcmp(&a, &b, sizeof(double)) == 0 && a.Exp() == b.Exp();
}

// The first mismatch ends the whole process with code 1, so no ratios are printed after a failed
// check.
void Require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "result check failed: %s\n", what);
    std::exit(1);
  }
}

// Game-like amounts: costs, incomes and balances between 10 and about 10^40, as the house economy spans.
struct Data {
  // Entry i of each vector is filled in the same pass of the constructor. da[i] and db[i] are a[i]
  // and b[i] as plain doubles, which lets both sides of a ratio work on the same amounts.
  std::vector<IdleCurrency> a, b;
  std::vector<double> da, db;
  // The game subtracts only what the balance covers: the larger of each pair on the left.
  std::vector<IdleCurrency> cash, cost;
  std::vector<double> dcash, dcost;
  std::vector<int> ints;
  std::vector<std::string> saveTexts;
  // The mantissa and the exponent of a[i] as two separate texts, so the baseline reader has
  // nothing to split.
  std::vector<std::string> doubleTexts, intTexts;

  Data() {
    // The fixed seed repeats the data from run to run. The draws share one generator, so adding or
    // moving a draw changes the values that follow it.
    std::mt19937_64 rng(2024);
    std::uniform_real_distribution<double> mantissa(0.1, 1.0);
    std::uniform_int_distribution<int> exp(2, 40), near(-3, 3);
    for (int i = 0; i < kCount; ++i) {
      const IdleCurrency x(mantissa(rng), exp(rng));
      // Half the right-hand sides lie within a few decades of the left (a cost against the cash).
      const int e = (i % 2 == 0) ? std::max(1, x.Exp() + near(rng)) : exp(rng);
      // For even i the exponent lies within 3 of x's, but not below 1: an x of exponent 2 with a
      // draw of -3 would give -1, which becomes 1.
      const IdleCurrency y(mantissa(rng), e);
      a.push_back(x);
      b.push_back(y);
      da.push_back(x.RealValue());
      db.push_back(y.RealValue());
      // The reference decides which amount is larger, so the data does not depend on the
      // comparison being measured. On a tie x goes to the left.
      const bool xFirst = Reference::Compare(x, y) >= 0;
      cash.push_back(xFirst ? x : y);
      cost.push_back(xFirst ? y : x);
      dcash.push_back(cash.back().RealValue());
      dcost.push_back(cost.back().RealValue());
      // The remainder is at most 1,999,999,999, below the 2,147,483,647 a 32-bit int can hold, so
      // the cast keeps the value. No negative numbers are produced.
      ints.push_back(static_cast<int>(rng() % 2000000000));
      saveTexts.push_back(IdleCurrency::GetAsStringToSave(x));
      char buf[64];
      auto r = std::to_chars(buf, buf + sizeof buf, x.Value(), std::chars_format::general, 15);
      // to_chars writes no terminating zero, so the text is bounded by r.ptr. It is copied out
      // here because the next call reuses the buffer.
      doubleTexts.emplace_back(buf, r.ptr);
      r = std::to_chars(buf, buf + sizeof buf, x.Exp());
      intTexts.emplace_back(buf, r.ptr);
    }
  }
};

// The data is built once, on the first call, and then shared read-only. Benchmarks call this
// before their timed loop so that the building is not measured.
const Data& GetData() {
  static const Data data;
  return data;
}

// ---------------------------------------------------------------------------------------------------------
// Dependent chains: cash plus income each tick, cash minus a price each purchase.
// ---------------------------------------------------------------------------------------------------------

constexpr IdleCurrency kStartCash(0.2, 6);
// Read as mantissa times a power of ten, the chain starts at 200,000 and adds 3,500 a step. After
// 4,096 steps it reaches 14,536,000, so the exponent grows from 6 to 8 on the way.
constexpr IdleCurrency kIncome(0.35, 4);
// A price of 12.5 taken 4,096 times removes 51,200 from 200,000 and leaves 148,800, so the balance
// stays positive throughout.
constexpr IdleCurrency kPrice(0.125, 2);

// Each step needs the result of the step before, so this measures how long one addition takes to
// deliver its result, not how many can overlap. Cash starts afresh in each iteration, which keeps
// the amounts in the same range however often the loop runs.
void BM_AddChain_Double(benchmark::State& state) {
  const double income = kIncome.RealValue();
  for (auto _ : state) {
    double cash = kStartCash.RealValue();
    for (int i = 0; i < kCount; ++i) {
      cash = cash + income;
      // Nothing else reads cash, so without this the compiler could drop or merge the additions.
      benchmark::DoNotOptimize(cash);
    }
  }
}

void BM_AddChain_IdleCurrency(benchmark::State& state) {
  IdleCurrency want = kStartCash, got = kStartCash;
  for (int i = 0; i < kCount; ++i) {
    want = Reference::Add(want, kIncome);
    got = got + kIncome;
  }
  // Both chains run in full and only their ends are compared; each carries its own rounding
  // forward from step to step.
  Require(Same(want, got), "add chain");
  for (auto _ : state) {
    IdleCurrency cash = kStartCash;
    for (int i = 0; i < kCount; ++i) {
      cash = cash + kIncome;
      benchmark::DoNotOptimize(cash);
    }
  }
}

void BM_SubtractChain_Double(benchmark::State& state) {
  const double price = kPrice.RealValue();
  for (auto _ : state) {
    double cash = kStartCash.RealValue();
    for (int i = 0; i < kCount; ++i) {
      cash = cash - price;
      benchmark::DoNotOptimize(cash);
    }
  }
}

void BM_SubtractChain_IdleCurrency(benchmark::State& state) {
  IdleCurrency want = kStartCash, got = kStartCash;
  for (int i = 0; i < kCount; ++i) {
    want = Reference::Subtract(want, kPrice);
    got = got - kPrice;
  }
  Require(Same(want, got), "subtract chain");
  for (auto _ : state) {
    IdleCurrency cash = kStartCash;
    for (int i = 0; i < kCount; ++i) {
      cash = cash - kPrice;
      benchmark::DoNotOptimize(cash);
    }
  }
}

// ---------------------------------------------------------------------------------------------------------
// Independent arrays
// ---------------------------------------------------------------------------------------------------------

template <class Op>
void DoubleArrays(benchmark::State& state, Op op, bool balances = false) {
  // Each result depends on one pair only, so the compiler may handle several elements at once,
  // which the chains do not allow. With balances set, the larger amount of each pair is on the
  // left.
  const Data& d = GetData();
  const std::vector<double>& x = balances ? d.dcash : d.da;
  const std::vector<double>& y = balances ? d.dcost : d.db;
  std::vector<double> out(kCount);
  const double* px = x.data();
  const double* py = y.data();
  double* po = out.data();
  for (auto _ : state) {
    for (int i = 0; i < kCount; ++i) po[i] = op(px[i], py[i]);
    // Exposing the buffer and then clobbering memory makes the compiler treat the results as read
    // after each pass, so it cannot skip the stores.
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}

// Checks op against ref on every pair, then times op alone. The balances flag must be the same as
// in the matching DoubleArrays call, or the ratio would compare work on different pairs. The text
// in what names the check if it fails.
template <class Op, class Ref>
void CurrencyArrays(benchmark::State& state, Op op, Ref ref, const char* what, bool balances = false) {
  const Data& d = GetData();
  const std::vector<IdleCurrency>& x = balances ? d.cash : d.a;
  const std::vector<IdleCurrency>& y = balances ? d.cost : d.b;
  std::vector<IdleCurrency> out(kCount);
  for (int i = 0; i < kCount; ++i) Require(Same(op(x[i], y[i]), ref(x[i], y[i])), what);
  const IdleCurrency* px = x.data();
  const IdleCurrency* py = y.data();
  IdleCurrency* po = out.data();
  for (auto _ : state) {
    for (int i = 0; i < kCount; ++i) po[i] = op(px[i], py[i]);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}

void BM_AddArrays_Double(benchmark::State& s) {
  DoubleArrays(s, [](double x, double y) { return x + y; });
}
void BM_AddArrays_IdleCurrency(benchmark::State& s) {
  CurrencyArrays(
      s, [](const IdleCurrency& x, const IdleCurrency& y) { return x + y; },
      [](const IdleCurrency& x, const IdleCurrency& y) { return Reference::Add(x, y); }, "add arrays");
}
void BM_SubtractArrays_Double(benchmark::State& s) {
  DoubleArrays(
      s, [](double x, double y) { return x - y; }, true);
}
void BM_SubtractArrays_IdleCurrency(benchmark::State& s) {
  CurrencyArrays(
      s, [](const IdleCurrency& x, const IdleCurrency& y) { return x - y; },
      [](const IdleCurrency& x, const IdleCurrency& y) { return Reference::Subtract(x, y); },
      "subtract arrays", true);
}
// The least an exact addition costs: amounts some decades apart need one correctly rounded division of
// the smaller mantissa, and a single addition cannot share a packed division with its neighbours. This
// loop divides one element at a time (the per-element barrier keeps the compiler from pairing them).
void BM_ScalarDivide_Double(benchmark::State& state) {
  const Data& d = GetData();
  std::vector<double> out(kCount);
  const double* px = d.da.data();
  const double* py = d.db.data();
  double* po = out.data();
  for (auto _ : state) {
    for (int i = 0; i < kCount; ++i) {
      po[i] = px[i] / py[i];
      benchmark::DoNotOptimize(po[i]);
    }
    benchmark::ClobberMemory();
  }
}
void BM_MultiplyArrays_Double(benchmark::State& s) {
  DoubleArrays(s, [](double x, double y) { return x * y; });
}
void BM_MultiplyArrays_IdleCurrency(benchmark::State& s) {
  CurrencyArrays(
      s, [](const IdleCurrency& x, const IdleCurrency& y) { return x * y; },
      [](const IdleCurrency& x, const IdleCurrency& y) { return Reference::Multiply(x, y); },
      "multiply arrays");
}
void BM_DivideArrays_Double(benchmark::State& s) {
  DoubleArrays(s, [](double x, double y) { return x / y; });
}
// The reference result is dereferenced without a test. That holds for this data because each
// divisor has a mantissa of at least 0.1 and so is not zero.
void BM_DivideArrays_IdleCurrency(benchmark::State& s) {
  CurrencyArrays(
      s, [](const IdleCurrency& x, const IdleCurrency& y) { return x / y; },
      [](const IdleCurrency& x, const IdleCurrency& y) { return *Reference::Divide(x, y); }, "divide arrays");
}

void BM_Compare_Double(benchmark::State& state) {
  const Data& d = GetData();
  for (auto _ : state) {
    int count = 0;
    // Adding the outcome as 0 or 1 uses each comparison without asking for a branch on random
    // data.
    for (int i = 0; i < kCount; ++i) count += d.da[i] >= d.db[i];
    benchmark::DoNotOptimize(count);
  }
}

void BM_Compare_IdleCurrency(benchmark::State& state) {
  const Data& d = GetData();
  for (int i = 0; i < kCount; ++i)
    Require(IdleCurrency::Compare(d.a[i], d.b[i]) == Reference::Compare(d.a[i], d.b[i]), "compare");
  // The element pointers are read once, as the compiler does by itself for the double loop (which calls
  // nothing that could move the vectors).
  const IdleCurrency* pa = d.a.data();
  const IdleCurrency* pb = d.b.data();
  for (auto _ : state) {
    int count = 0;
    for (int i = 0; i < kCount; ++i) count += pa[i] >= pb[i];
    benchmark::DoNotOptimize(count);
  }
}

// ---------------------------------------------------------------------------------------------------------
// Construction from an integer
// ---------------------------------------------------------------------------------------------------------

void BM_FromInt_Double(benchmark::State& state) {
  const Data& d = GetData();
  std::vector<double> out(kCount);
  for (auto _ : state) {
    for (int i = 0; i < kCount; ++i) out[i] = static_cast<double>(d.ints[i]);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}

void BM_FromInt_IdleCurrency(benchmark::State& state) {
  const Data& d = GetData();
  std::vector<IdleCurrency> out(kCount);
  for (int i = 0; i < kCount; ++i)
    Require(Same(IdleCurrency(d.ints[i]), Reference::FromInteger(d.ints[i])), "from int");
  for (auto _ : state) {
    for (int i = 0; i < kCount; ++i) out[i] = IdleCurrency(d.ints[i]);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}

// ---------------------------------------------------------------------------------------------------------
// Texts
// ---------------------------------------------------------------------------------------------------------

void BM_ShortText_ToChars3(benchmark::State& state) {
  const Data& d = GetData();
  char buf[64];
  for (auto _ : state) {
    for (int i = 0; i < kCount; ++i) {
      // The baseline writes three significant digits into a stack buffer that is reused for each
      // item.
      auto r = std::to_chars(buf, buf + sizeof buf, d.da[i], std::chars_format::general, 3);
      benchmark::DoNotOptimize(r.ptr);
    }
  }
}

void BM_ShortText_IdleCurrency(benchmark::State& state) {
  const Data& d = GetData();
  for (int i = 0; i < kCount; ++i) Require(d.a[i].ToString() == Reference::ShortString(d.a[i]), "short text");
  for (auto _ : state) {
    for (int i = 0; i < kCount; ++i) {
      // The string is made and destroyed inside the timed loop, so its handling counts towards the
      // time, while the baseline makes no string.
      std::string s = d.a[i].ToString();
      benchmark::DoNotOptimize(s.data());
    }
  }
}

void BM_WriteSaveText_ToChars(benchmark::State& state) {
  const Data& d = GetData();
  char buf[64];
  for (auto _ : state) {
    for (int i = 0; i < kCount; ++i) {
      auto r = std::to_chars(buf, buf + sizeof buf, d.a[i].Value(), std::chars_format::general, 15);
      // The exponent is written directly after the mantissa, with no separator, so the baseline
      // covers just the two number conversions.
      r = std::to_chars(r.ptr, buf + sizeof buf, d.a[i].Exp());
      benchmark::DoNotOptimize(r.ptr);
    }
  }
}

void BM_WriteSaveText_IdleCurrency(benchmark::State& state) {
  const Data& d = GetData();
  char buf[IdleCurrency::kMaxSaveTextLength];
  for (int i = 0; i < kCount; ++i) {
    // The written text ends at r.ptr, so its length comes from there and not from a terminating
    // zero.
    auto r = IdleCurrency::WriteSaveText(buf, buf + sizeof buf, d.a[i]);
    Require(std::string(buf, r.ptr) == Reference::SaveText(d.a[i]), "write save text");
  }
  for (auto _ : state) {
    for (int i = 0; i < kCount; ++i) {
      auto r = IdleCurrency::WriteSaveText(buf, buf + sizeof buf, d.a[i]);
      benchmark::DoNotOptimize(r.ptr);
    }
  }
}

void BM_ReadSaveText_FromChars(benchmark::State& state) {
  const Data& d = GetData();
  for (auto _ : state) {
    for (int i = 0; i < kCount; ++i) {
      const std::string& m = d.doubleTexts[i];
      const std::string& e = d.intTexts[i];
      // from_chars leaves its target unchanged when it fails, so both start from zero for each
      // item instead of keeping the last one's value.
      double v = 0;
      int x = 0;
      std::from_chars(m.data(), m.data() + m.size(), v);
      std::from_chars(e.data(), e.data() + e.size(), x);
      benchmark::DoNotOptimize(v);
      benchmark::DoNotOptimize(x);
    }
  }
}

void BM_ReadSaveText_IdleCurrency(benchmark::State& state) {
  const Data& d = GetData();
  for (int i = 0; i < kCount; ++i) {
    auto got = IdleCurrency::ParseSaveText(d.saveTexts[i]);
    auto want = Reference::ReadSaveText(d.saveTexts[i]);
    // Both results are tested before they are dereferenced, so a text that either reader rejects
    // stops the run here. The timed loop uses FromString, which takes a fallback amount instead.
    Require(got && want && Same(*got, *want), "read save text");
  }
  for (auto _ : state) {
    for (int i = 0; i < kCount; ++i) {
      IdleCurrency v = IdleCurrency::FromString(d.saveTexts[i], IdleCurrency::Zero);
      benchmark::DoNotOptimize(v);
    }
  }
}

// The machine may be shared, so each benchmark repeats and the ratios use the fastest repetition.
double Fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
// The name "min" must stay the same as the one ReportRuns looks for, or no times are collected and
// no ratios appear. Reporting aggregates only keeps the twelve single repetitions out of the
// output.
#define DW_BENCH(name) \
  BENCHMARK(name)->Repetitions(12)->ComputeStatistics("min", Fastest)->ReportAggregatesOnly(true)

// The registered names are repeated as strings in PrintRatios. Renaming a benchmark in one place
// only makes its ratio line disappear without an error.
DW_BENCH(BM_AddChain_Double);
DW_BENCH(BM_AddChain_IdleCurrency);
DW_BENCH(BM_SubtractChain_Double);
DW_BENCH(BM_SubtractChain_IdleCurrency);
DW_BENCH(BM_AddArrays_Double);
DW_BENCH(BM_AddArrays_IdleCurrency);
DW_BENCH(BM_SubtractArrays_Double);
DW_BENCH(BM_SubtractArrays_IdleCurrency);
DW_BENCH(BM_ScalarDivide_Double);
DW_BENCH(BM_MultiplyArrays_Double);
DW_BENCH(BM_MultiplyArrays_IdleCurrency);
DW_BENCH(BM_DivideArrays_Double);
DW_BENCH(BM_DivideArrays_IdleCurrency);
DW_BENCH(BM_Compare_Double);
DW_BENCH(BM_Compare_IdleCurrency);
DW_BENCH(BM_FromInt_Double);
DW_BENCH(BM_FromInt_IdleCurrency);
DW_BENCH(BM_ShortText_ToChars3);
DW_BENCH(BM_ShortText_IdleCurrency);
DW_BENCH(BM_WriteSaveText_ToChars);
DW_BENCH(BM_WriteSaveText_IdleCurrency);
DW_BENCH(BM_ReadSaveText_FromChars);
DW_BENCH(BM_ReadSaveText_IdleCurrency);

// Prints each amount benchmark's time over its baseline's (the run named with the same prefix).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Keeps the fastest time of each benchmark and then lets the base class print as usual. Times
  // are stored under the bare function name, without suffixes such as the repetition count, so
  // that PrintRatios can find them.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
        times_[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  // Has to run after the benchmarks, since it reads only what ReportRuns has gathered.
  void PrintRatios() const {
    // The scalar division appears on both sides: first measured against plain addition, then as
    // the baseline for the amount type's array addition and subtraction.
    const std::pair<const char*, const char*> pairs[] = {
        {"BM_AddChain_IdleCurrency", "BM_AddChain_Double"},
        {"BM_SubtractChain_IdleCurrency", "BM_SubtractChain_Double"},
        {"BM_AddArrays_IdleCurrency", "BM_AddArrays_Double"},
        {"BM_SubtractArrays_IdleCurrency", "BM_SubtractArrays_Double"},
        {"BM_ScalarDivide_Double", "BM_AddArrays_Double"},
        {"BM_AddArrays_IdleCurrency", "BM_ScalarDivide_Double"},
        {"BM_SubtractArrays_IdleCurrency", "BM_ScalarDivide_Double"},
        {"BM_MultiplyArrays_IdleCurrency", "BM_MultiplyArrays_Double"},
        {"BM_DivideArrays_IdleCurrency", "BM_DivideArrays_Double"},
        {"BM_Compare_IdleCurrency", "BM_Compare_Double"},
        {"BM_FromInt_IdleCurrency", "BM_FromInt_Double"},
        {"BM_ShortText_IdleCurrency", "BM_ShortText_ToChars3"},
        {"BM_WriteSaveText_IdleCurrency", "BM_WriteSaveText_ToChars"},
        {"BM_ReadSaveText_IdleCurrency", "BM_ReadSaveText_FromChars"},
    };
    std::printf("\nratio to baseline (same run, fastest of the repetitions)\n");
    for (auto [mine, base] : pairs) {
      auto m = times_.find(mine), b = times_.find(base);
      // A pair is left out when either benchmark did not run, for example because of a filter, or
      // when the baseline time is not positive and cannot be divided by.
      if (m == times_.end() || b == times_.end() || b->second <= 0) continue;
      // A stored time covers one pass over kCount items: 8,192 ns against 4,096 ns prints 2.00x,
      // with 2.00 ns and 1.00 ns per item. The ns label relies on DW_BENCH keeping the library's
      // default time unit.
      std::printf("  %-32s vs %-26s %6.2fx  (%.2f ns per item vs %.2f ns)\n", mine, base,
                  m->second / b->second, m->second / kCount, b->second / kCount);
    }
  }

 private:
  // Fastest time by benchmark function name; it fills up over the calls of ReportRuns, and a later
  // entry for the same name replaces the earlier one.
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize has already removed the flags it knows, so an argument still left is reported and
  // ends the program with code 1 before anything is measured.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
