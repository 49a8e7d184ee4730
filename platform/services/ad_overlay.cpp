/*
 * Keeps an advertisement's countdown as elapsed seconds that only Tick advances; time left,
 * progress and permission to close are derived from it on request. After a successful Close, Tick
 * does nothing, so a reward not granted by then stays ungranted.
 */
#include "platform/services/ad_overlay.h"

#include <algorithm>
#include <cmath>

namespace eng {

AdOverlay::AdOverlay(Options options) : options_(std::move(options)) {
  if (!std::isfinite(options_.countdownSeconds) || options_.countdownSeconds < 0)
    options_.countdownSeconds = 0;
  if (!std::isfinite(options_.closableAfterSeconds) || options_.closableAfterSeconds < 0) {
    options_.closableAfterSeconds = 0;
  }
}

float AdOverlay::SecondsLeft() const { return std::max(0.0f, options_.countdownSeconds - elapsed_); }

float AdOverlay::Progress() const {
  // A zero countdown counts as complete, which also avoids dividing by zero.
  if (options_.countdownSeconds <= 0) return 1.0f;
  return std::clamp(elapsed_ / options_.countdownSeconds, 0.0f, 1.0f);
}

bool AdOverlay::CanClose() const { return showing_ && elapsed_ >= options_.closableAfterSeconds; }

bool AdOverlay::Tick(float dt) {
  if (!showing_) return false;
  if (std::isfinite(dt) && dt > 0) elapsed_ += dt;
  if (options_.format == AdFormat::Rewarded && !granted_ && IsFinished()) {
    granted_ = true;
    return true;
  }
  return false;
}

bool AdOverlay::Close() {
  if (!CanClose()) return false;
  showing_ = false;
  return true;
}

}  // namespace eng
