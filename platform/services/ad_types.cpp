/*
 * Turns ad formats, rewards and scripted outcomes into text, and reads outcomes back. AdOutcome's
 * Parse and ToText share one set of words, so a change to either must be made in both.
 */
#include "platform/services/ad_types.h"

#include <charconv>

namespace eng {

std::string_view AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded:
      return "rewarded";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Banner:
      return "banner";
  }
  return "rewarded";
}

std::string AdReward::ToText() const { return label + " x" + std::to_string(amount); }

namespace {

// The whole text must be one decimal int: "-24" gives -24, while "12x", "+5", " 5" and a number
// too large for int give nothing.
std::optional<int> ParseCode(std::string_view text) {
  int code = 0;
  if (text.empty()) return std::nullopt;
  auto res = std::from_chars(text.data(), text.data() + text.size(), code);
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
  return code;
}

}  // namespace

std::optional<AdOutcome> AdOutcome::Parse(std::string_view text) {
  if (text == "watch") return AdOutcome{Kind::Watch, 0};
  if (text == "close") return AdOutcome{Kind::Close, 0};
  if (text == "unavailable") return AdOutcome{Kind::Unavailable, 0};
  constexpr std::string_view kFailAfter = "fail-after-display:";
  constexpr std::string_view kFail = "fail:";
  // The colon in "fail:" keeps the two prefixes apart, so the order of these tests does not
  // matter.
  if (text.starts_with(kFailAfter)) {
    if (auto code = ParseCode(text.substr(kFailAfter.size())))
      return AdOutcome{Kind::FailAfterDisplay, *code};
    return std::nullopt;
  }
  if (text.starts_with(kFail)) {
    if (auto code = ParseCode(text.substr(kFail.size()))) return AdOutcome{Kind::Fail, *code};
    return std::nullopt;
  }
  return std::nullopt;
}

// The code is written only for the two failing kinds; one set on another kind is lost.
std::string AdOutcome::ToText() const {
  switch (kind) {
    case Kind::Watch:
      return "watch";
    case Kind::Close:
      return "close";
    case Kind::Unavailable:
      return "unavailable";
    case Kind::Fail:
      return "fail:" + std::to_string(errorCode);
    case Kind::FailAfterDisplay:
      return "fail-after-display:" + std::to_string(errorCode);
  }
  return "watch";
}

}  // namespace eng
