/*
 * Checks decoded records field by field and words the first breach for the log. The Problem
 * overloads, one per record type, share small helpers for amounts, amount lists, reward parts,
 * links and mail addresses, and an empty string means that no breach was found. KeepFitParts is
 * the exception to judging a record as a whole: it repairs a RewardConfig in place, and has to run
 * before Problem for the repair to count. Nothing here keeps state or writes to the live record.
 */
#include "services/remoteconfig/remote_config_validation.h"

#include <fmt/format.h>
#include <cmath>

#include "platform/services/link_opener.h"

namespace RemoteConfigValidation {

namespace {

// An amount, duration or factor: finite and not negative.
bool IsAmount(double value) { return std::isfinite(value) && value >= 0.0; }

std::string NotAmount(const char* field) { return fmt::format("{0} must be a number of at least 0", field); }

// Names the first bad entry by its index: {60, -5} under "multiply" gives "multiply[1] must be at
// least 0". The cast to double lets integer and floating-point lists share one test. An empty list
// passes, so callers that need entries check the size themselves.
template <class T>
std::string CheckAmounts(const char* field, const std::vector<T>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!IsAmount(static_cast<double>(values[i])))
      return fmt::format("{0}[{1}] must be at least 0", field, i);
  }
  return {};
}

std::string CheckReward(const GameConfigSystem::RewardConfig::RewardData& data, const char* field) {
  // At 0 the bubble of this kind would be due on every frame, and the bubbles stop altogether.
  if (data.timeFrequency <= 0) return fmt::format("{0}.timeFrequency must be above 0", field);
  if (!IsAmount(data.speed)) return fmt::format("{0}.speed must be a number of at least 0", field);
  // Checked apart from the loop below, which would let an empty list through without a breach.
  if (data.rewardInfo.empty()) return fmt::format("{0}.rewardInfo must not be empty", field);
  for (std::size_t i = 0; i < data.rewardInfo.size(); ++i) {
    if (data.rewardInfo[i] < 0) return fmt::format("{0}.rewardInfo[{1}] must be at least 0", field, i);
  }
  return {};
}

bool HasControl(const std::string& text) {
  // The unsigned type is essential: where plain char is signed, the bytes of non-ASCII UTF-8 text
  // are negative and would all count as below 0x20.
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) return true;
  }
  return false;
}

bool IsHttpLink(const std::string& link) {
  const bool http = link.rfind("http://", 0) == 0 || link.rfind("https://", 0) == 0;
  return http && eng::IsOpenableLink(link);
}

// local@domain with nothing a mail link could carry besides the address.
bool IsPlainMailAddress(const std::string& address) {
  if (address.find_first_of("?&%/:;,<>\"'\\ ") != std::string::npos) return false;
  const std::size_t at = address.find('@');
  if (at == std::string::npos || at == 0 || address.find('@', at + 1) != std::string::npos) return false;
  const std::string domain = address.substr(at + 1);
  if (domain.empty() || domain.find('.') == std::string::npos || domain.front() == '.' ||
      domain.back() == '.')
    return false;
  return eng::IsOpenableLink("mailto:" + address);
}

}  // namespace

std::string Problem(const GameConfigSystem::AnimatedModelConfig& r) {
  if (r.visiableAfterClicks < 0) return "visiableAfterClicks must be at least 0";
  return {};
}

std::string Problem(const GameConfigSystem::AutoCashConfig& r) {
  if (!IsAmount(r.tutorialHandDisplaySec)) return NotAmount("tutorialHandDisplaySec");
  if (!IsAmount(r.handWillDisplayAfterClick)) return NotAmount("handWillDisplayAfterClick");
  return {};
}

std::string Problem(const GameConfigSystem::GameDefaultSettings& r) {
  if (r.defaultCoinPerSec < 0) return NotAmount("defaultCoinPerSec");
  if (r.defaultCoin < 0) return NotAmount("defaultCoin");
  if (r.defaultDiamonds < 0) return NotAmount("defaultDiamonds");
  return {};
}

// In the progress check the finite test is what stops a NaN, which compares false with both bounds
// and would otherwise pass. A progress of 0.8 or exactly 1 is accepted; 0 and 1.2 are refused.
std::string Problem(const GameConfigSystem::MiniGamesConfig& r) {
  if (!IsAmount(r.rewardValueInSec)) return NotAmount("rewardValueInSec");
  if (!IsAmount(r.adMul)) return NotAmount("adMul");
  if (!IsAmount(r.timeGapFrequencyInSec)) return NotAmount("timeGapFrequencyInSec");
  // At 0 or below a chore would count as done before it began; above 1 it could never be done.
  if (!std::isfinite(r.progressRequiredToCompleteLevel) || r.progressRequiredToCompleteLevel <= 0.0f ||
      r.progressRequiredToCompleteLevel > 1.0f)
    return "progressRequiredToCompleteLevel must be above 0 and at most 1";
  if (r.tutorialActivateAfterClick < 0) return "tutorialActivateAfterClick must be at least 0";
  return {};
}

std::string Problem(const GameConfigSystem::RewardConfig& r) {
  // The pairs hold pointers, so the parts are checked in place without copying their lists, and
  // each carries the field name for the message. Only the first breach is returned, in the order
  // listed.
  for (const auto& [data, field] : {std::pair{&r.timeTravel, "timeTravel"},
                                    std::pair{&r.freeDiamonds, "freeDiamonds"}, std::pair{&r.key, "key"}}) {
    std::string problem = CheckReward(*data, field);
    if (!problem.empty()) return problem;
  }
  return {};
}

void KeepFitParts(GameConfigSystem::RewardConfig& incoming, const GameConfigSystem::RewardConfig& live,
                  std::vector<std::string>& problems) {
  using Part = GameConfigSystem::RewardConfig::RewardData GameConfigSystem::RewardConfig::*;
  // Member pointers let one loop pick the same part from both records, so an unfit part is
  // replaced by its own counterpart. If only freeDiamonds has a timeFrequency of 0, it takes the
  // live values while timeTravel and key keep the incoming ones.
  for (const auto& [part, field] : {std::pair<Part, const char*>{&GameConfigSystem::RewardConfig::timeTravel, "timeTravel"},
                                    std::pair<Part, const char*>{&GameConfigSystem::RewardConfig::freeDiamonds, "freeDiamonds"},
                                    std::pair<Part, const char*>{&GameConfigSystem::RewardConfig::key, "key"}}) {
    std::string problem = CheckReward(incoming.*part, field);
    if (problem.empty()) continue;
    problems.push_back(std::move(problem));
    // The live part is copied unchecked. A Problem call on the repaired record tests it again, and
    // an unfit live part would then get the whole record refused.
    incoming.*part = live.*part;
  }
}

std::string Problem(const GameConfigSystem::TriviaConfig& r) {
  if (!IsAmount(r.triviaFrequncyInSec)) return NotAmount("triviaFrequncyInSec");
  if (!IsAmount(r.speed)) return NotAmount("speed");
  if (!IsAmount(r.rewardCalculationSec)) return NotAmount("rewardCalculationSec");
  if (!IsAmount(r.rewardMulForAd)) return NotAmount("rewardMulForAd");
  return {};
}

std::string Problem(const GameConfigSystem::WelcomeScreenConfig& r) {
  if (r.minTimeForOfflineInSec < 0) return NotAmount("minTimeForOfflineInSec");
  if (r.maxTimeForOfflineInSec < 0) return NotAmount("maxTimeForOfflineInSec");
  if (!IsAmount(r.offlinePercentage)) return NotAmount("offlinePercentage");
  if (r.diamondsValue < 0) return NotAmount("diamondsValue");
  if (r.diamondMultiplier < 0) return NotAmount("diamondMultiplier");
  // The count is settled before the values: six valid multipliers still fail, with "multiply must
  // hold 7 values, not 6".
  if (r.multiply.size() != kWheelSegments)
    return fmt::format("multiply must hold {0} values, not {1}", kWheelSegments, r.multiply.size());
  return CheckAmounts("multiply", r.multiply);
}

std::string Problem(const GameConfigSystem::WoodGameGamesConfig& r) {
  if (!IsAmount(r.timeGapFrequencyInSec)) return NotAmount("timeGapFrequencyInSec");
  return {};
}

std::string Problem(const StoreData& r) {
  if (r.TimeTravelSec.empty() || r.TimeTravelSec.size() > kTimeTravelRows)
    return fmt::format("TimeTravelSec must hold 1 to {0} offers, not {1}", kTimeTravelRows,
                       r.TimeTravelSec.size());
  // Equal lengths keep an index that is valid in one list valid in the other. Three durations with
  // two prices are refused, even if each number is a fit amount.
  if (r.TimeTravelDiamondsPrice.size() != r.TimeTravelSec.size())
    return fmt::format("TimeTravelDiamondsPrice must hold one price per offer ({0}), not {1}",
                       r.TimeTravelSec.size(), r.TimeTravelDiamondsPrice.size());
  if (std::string p = CheckAmounts("TimeTravelSec", r.TimeTravelSec); !p.empty()) return p;
  if (std::string p = CheckAmounts("TimeTravelDiamondsPrice", r.TimeTravelDiamondsPrice); !p.empty())
    return p;
  if (r.timeTravelUsingAdsec < 0) return NotAmount("timeTravelUsingAdsec");
  if (r.diamondsUsingAd < 0) return NotAmount("diamondsUsingAd");
  return {};
}

// Both links and the address are required, since empty text fails their checks. The subject may be
// empty or hold non-ASCII text, as only control characters are refused.
std::string Problem(const GameSettingScreenConfig& r) {
  if (!IsHttpLink(r.privacy_policy_link)) return "privacy_policy_link must be an http(s) link";
  if (!IsHttpLink(r.help_link)) return "help_link must be an http(s) link";
  if (!IsPlainMailAddress(r.support_mail)) return "support_mail must be a plain mail address";
  if (HasControl(r.mail_subject)) return "mail_subject must not hold control characters";
  return {};
}

}  // namespace RemoteConfigValidation
