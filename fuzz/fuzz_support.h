#pragma once
// What every harness here shares: a broken promise ends the run (the fuzzer keeps the input), and
// the log stays quiet so the fuzzer's own output is readable.
#include <cstdlib>

#include "platform/log/log.h"

namespace fuzz {

inline void Require(bool ok) {
  if (!ok) std::abort();
}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::Log::SetConsoleEnabled(false);
  return 0;
}
