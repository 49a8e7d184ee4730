#pragma once
// Values shared by the advertising kit, its overlay and the settings.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

enum class AdFormat { Rewarded, Interstitial, Banner };
std::string_view AdFormatName(AdFormat format);

struct AdReward {
  std::string label = "reward";
  int amount = 1;
  // "reward x1": the text form the game writes into its log line.
  std::string ToText() const;
};

// The five callbacks of one show request. Any of them may be empty. They are always called on the
// thread that drives the kit (the main thread), never from inside another callback of the same ad.
struct AdShowCallbacks {
  std::function<void(const std::string& unitId)> onDisplayed;
  std::function<void(const std::string& unitId)> onClicked;
  std::function<void(const std::string& unitId)> onHidden;
  std::function<void(const std::string& unitId, int errorCode)> onFailedToDisplay;
  std::function<void(const std::string& unitId, const AdReward& reward)> onRewardReceived;
};

// Error codes passed to onFailedToDisplay by the local kit (scripted failures carry their own).
namespace AdError {
inline constexpr int NotReady = -24;
inline constexpr int AlreadyShowing = -23;
inline constexpr int Offline = -1009;
}  // namespace AdError

// The kit's remotely configured pacing, in seconds.
struct AdPacing {
  float minInterstitialInterval = 15.0f;
  float rewardVideoInterstitialTimer = 15.0f;
  float interstitialStartTimer = 60.0f;
  bool bannersDisabled = true;
};

// The consent prompt's modes: at start-up, and from the settings screen.
enum class ConsentPromptMode { Startup = 0, Settings = 2 };

// What a headless run does with the next full-screen ad:
//   "watch"                    stay to the end of the countdown (a rewarded ad grants), then close
//   "close"                    close as soon as closing is allowed (a rewarded ad grants nothing)
//   "unavailable"              the next load fails, so the ad is not ready
//   "fail:<code>"              the show fails before anything is displayed
//   "fail-after-display:<code>" the ad is displayed, then fails
struct AdOutcome {
  enum class Kind { Watch, Close, Unavailable, Fail, FailAfterDisplay };
  Kind kind = Kind::Watch;
  int errorCode = 0;

  static std::optional<AdOutcome> Parse(std::string_view text);
  std::string ToText() const;
  bool operator==(const AdOutcome&) const = default;
};

}  // namespace eng
