#pragma once
// Haptics on the desktop: no support, and every requested impact is remembered so that tests can
// see what the game asked for.
#include <vector>

#include "platform/services/haptics.h"

namespace eng {

class LocalHaptics : public IHaptics {
 public:
  bool IsSupported() const override { return false; }
  void Impact(HapticStrength strength) override { calls_.push_back(strength); }

  const std::vector<HapticStrength>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

 private:
  std::vector<HapticStrength> calls_;
};

}  // namespace eng
