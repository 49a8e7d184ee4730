/*
 * Prices an absence, shows the sum and pays it out through one of three buttons. CalculateData
 * sets finalCoin and clears paid_, then Refresh binds the buttons, fills the wheel and starts
 * UpdatePointer on the shared frame event. The close, diamond and reward paths each test paid_ and
 * set it before PayCash, so the first to get there wins. The advertisement path spans several
 * steps: OnRvClicked stops the pointer and schedules the advertisement, and OnWelcomeReward later
 * pays by the angle it stopped at.
 */
#include "ui/timetravel/wellcome_screen.h"

#include <fmt/format.h>

#include <cmath>

#include "core/config/config_manager.h"
#include "core/config/game_config.h"
#include "core/data/game_data.h"
#include "core/game/game_manager.h"
#include "core/util/common_behaviour.h"
#include "platform/log/log.h"
#include "platform/render/math_util.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "services/ads/ads_manager.h"
#include "ui/popups/popup_extensions.h"
#include "ui/timetravel/clock_text.h"

using MyCurrency::IdleCurrency;

namespace {

const GameConfigSystem::WelcomeScreenConfig& Config() {
  // The default settings are static because a reference to them is returned; they serve when
  // GetConfig yields nothing.
  static const GameConfigSystem::WelcomeScreenConfig compiled{};
  const auto& config = ConfigManager<GameConfigSystem::GameConfig>::GetConfig();
  return config ? config->welcomeScreenConfig : compiled;
}

void ClickSound() {
  if (GameManager* gm = GameManager::Instance()) gm->PlayButtonClickedSound();
}

// The result may refer to the caller's fallback, so that object must outlive its use.
GameData& Data(GameData& fallback) {
  GameManager* gm = GameManager::Instance();
  return gm && gm->gameData ? *gm->gameData : fallback;
}

void PayCash(const IdleCurrency& amount) {
  GameManager* gm = GameManager::Instance();
  if (gm && gm->gameData) {
    gm->DisplayCashCollectionParticles();
    gm->AddCoin(amount);
    return;
  }
  GameData data;
  data.SetCurrentUnits(data.CurrentUnits() + amount);
}

// "{0}" of a float in its general text form: 3 -> "3", 2.5 -> "2.5".
std::string General(float value) { return fmt::format("{}", value); }

void Rebind(const eng::Ref<eng::Button>& button, const eng::Delegate<>& handler) {
  if (eng::Button* b = button.Get()) {
    // Removing first keeps a single registration, so a repeated Refresh does not make one click
    // run the handler twice.
    b->onClick.RemoveListener(handler);
    b->onClick.AddListener(handler);
  }
}

void SetChildText(const eng::Ref<eng::Button>& button, const char* child, const std::string& text) {
  eng::Button* b = button.Get();
  if (!b) return;
  eng::Transform* found = b->GetTransform()->Find(child);
  eng::Text* t = found ? found->GetGameObject()->GetComponent<eng::Text>() : nullptr;
  if (t) {
    t->SetText(text);
  } else {
    eng::Log::Warning("WellcomeScreen: the diamond button has no text child \"{0}\"", child);
  }
}

}  // namespace

bool WellcomeScreen::CalculateData(eng::TimeSpan span) {
  const GameConfigSystem::WelcomeScreenConfig& config = Config();
  const auto s = static_cast<long long>(span.TotalSeconds());
  if (s < config.minTimeForOfflineInSec) {
    eng::Log::Error(
        "Wrong Time Time should be grater then the min offline time, current time is {0} and Min tims is {1}",
        ClockText::Default(span), config.minTimeForOfflineInSec);
    return false;
  }
  if (eng::Text* t = aweText.Get()) t->SetText(ClockText::Format(span));
  GameData fallback;
  // Time beyond the maximum earns nothing: with a cap of 7200, 10000 seconds away count as 7200,
  // and at 5 units a second and an offlinePercentage of 0.5 they earn 18000. The factor is applied
  // as it is, not divided by 100.
  const long long paidSeconds = std::min<long long>(s, config.maxTimeForOfflineInSec);
  const IdleCurrency earned = IdleCurrency(static_cast<double>(paidSeconds)) *
                              (Data(fallback).CurrentUnitsGeneratedPerSecond() * config.offlinePercentage);
  // Earnings of an earlier return that were never collected stay on the screen.
  finalCoin = (IsActive() && !paid_) ? finalCoin + earned : earned;
  // Cleared only after finalCoin is set, because the sum above needs the old value to tell unpaid
  // earnings from paid ones.
  paid_ = false;
  if (eng::Text* t = earnedCoin.Get()) t->SetText(finalCoin.ToStringInCurrency());
  Refresh();
  return true;
}

void WellcomeScreen::Refresh() {
  const GameConfigSystem::WelcomeScreenConfig& config = Config();
  Rebind(closeBtn, eng::Delegate<>(this, &WellcomeScreen::OnClose));
  Rebind(diamondBtn, eng::Delegate<>(this, &WellcomeScreen::OnDiamondsBtnClicked));
  Rebind(rvBtn, eng::Delegate<>(this, &WellcomeScreen::OnRvClicked));
  SetChildText(diamondBtn, "value", std::to_string(config.diamondsValue));
  SetChildText(diamondBtn, "text", fmt::format("GET {0}X", config.diamondMultiplier));
  multiply = config.multiply;
  // Stops at the shorter list, so neither is read past its end when the config and the scene
  // disagree.
  const std::size_t shown = std::min(progressMultiplier.size(), multiply.size());
  if (shown < multiply.size() || multiply.size() < 7) {
    eng::Log::Warning("WellcomeScreen: {0} wheel values for {1} segments", multiply.size(),
                      progressMultiplier.size());
  }
  for (std::size_t i = 0; i < shown; ++i) {
    if (eng::Text* t = progressMultiplier[i].Get()) t->SetText(General(multiply[i]) + "X");
  }
  const eng::Delegate<> update(this, &WellcomeScreen::UpdatePointer);
  CommonBehaviour::onUpdate -= update;
  CommonBehaviour::onUpdate += update;
}

void WellcomeScreen::UpdatePointer() {
  // The swing takes a second each way: half a second in, the angle is 46.5, which PointerIndex
  // maps to segment 3.
  const float angle = eng::Lerp(0.0f, kPointerSwing, eng::PingPong(eng::Time::TimeSinceStart(), 1.0f));
  if (eng::Transform* p = pointer.Get()) p->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, angle));
  if (eng::Text* t = adMulFinalValue.Get()) {
    t->SetText((finalCoin * MultiplierAt(GetPointerIndex())).ToStringInCurrency());
  }
}

void WellcomeScreen::OnClose() {
  Hide();
  StopPointer();
  ClickSound();
  if (paid_) return;
  paid_ = true;
  CancelPendingAd();
  PayCash(finalCoin);
}

void WellcomeScreen::OnDiamondsBtnClicked() {
  ClickSound();
  if (paid_) return;
  const GameConfigSystem::WelcomeScreenConfig& config = Config();
  GameData fallback;
  GameData& data = Data(fallback);
  const auto price = static_cast<float>(config.diamondsValue);
  if (data.CurrentDiamonds() < price) {
    PopupExtensions::DisplayAutoDestroyPopup("Not enough diamonds");
    return;
  }
  paid_ = true;
  CancelPendingAd();
  data.SetCurrentDiamonds(data.CurrentDiamonds() - price);
  PayCash(finalCoin * static_cast<float>(config.diamondMultiplier));
  Hide();
}

void WellcomeScreen::OnRvClicked() {
  ClickSound();
  AdsManager* ads = AdsManager::instance.Get();
  if (!ads || !ads->HasRewardAdAvailable()) {
    PopupExtensions::DisplayAutoDestroyPopup("Ad not available");
    return;
  }
  StopPointer();
  // With the listener gone, a second press cannot schedule another advertisement; Refresh binds it
  // again.
  if (eng::Button* b = rvBtn.Get())
    b->onClick.RemoveListener(eng::Delegate<>(this, &WellcomeScreen::OnRvClicked));
  // The grant can arrive after the screen is gone, so the callback holds a Ref and tests it.
  eng::Ref<WellcomeScreen> self(this);
  ads->onRewardDone = [self](int) {
    if (WellcomeScreen* screen = self.Get()) screen->OnWelcomeReward();
  };
  rewardPending_ = true;
  pendingAd_ = eng::Tweens::DelayedCall(this, 0.3f, [] {
    if (AdsManager* live = AdsManager::instance.Get()) live->DisplayRewardAd();
  });
}

void WellcomeScreen::OnWelcomeReward() {
  rewardPending_ = false;
  if (AdsManager* ads = AdsManager::instance.Get()) ads->onRewardDone = nullptr;
  if (paid_) return;
  paid_ = true;
  Hide();
  const int index = GetPointerIndex();
  PayCash(finalCoin * MultiplierAt(index));
}

void WellcomeScreen::CancelPendingAd() {
  pendingAd_.Kill();
  // The flag limits the reset to a callback set by this screen; onRewardDone lives on the shared
  // manager, where other code can reach it.
  if (rewardPending_) {
    rewardPending_ = false;
    if (AdsManager* ads = AdsManager::instance.Get()) ads->onRewardDone = nullptr;
  }
}

int WellcomeScreen::GetPointerIndex() const {
  const eng::Transform* p = pointer.Get();
  return PointerIndex(p ? p->GetLocalEulerAngles().z : 0.0f);
}

int WellcomeScreen::PointerIndex(float a) {
  if (!std::isfinite(a)) return 3;
  // A wild angle is brought near the range first so the loops below stay short.
  if (std::fabs(a) > 3600.0f) a = std::fmod(a, 360.0f);
  while (a > 360.0f) a -= 360.0f;
  while (a < 0.0f) a += 360.0f;
  struct Segment {
    float from, to;
    int index;
  };
  // Segments run backwards: small angles give high indices. Neighbours share their border and the
  // first match wins, so 5.6 is segment 6. An angle of 363 becomes 3 and gives 6, while 100 lies
  // outside the table and falls to the middle segment 3.
  static constexpr Segment kSegments[] = {
      {0.0f, 5.6f, 6},    {5.6f, 19.18f, 5},  {19.18f, 34.02f, 4}, {34.02f, 59.0f, 3},
      {59.0f, 73.74f, 2}, {73.74f, 87.3f, 1}, {87.3f, 93.0f, 0},
  };
  for (const Segment& s : kSegments) {
    if (a >= s.from && a <= s.to) return s.index;
  }
  return 3;
}

float WellcomeScreen::MultiplierAt(int index) const {
  if (multiply.empty()) return 1.0f;
  // Below the list the first value is used: of {2, 3}, index -1 gives 2 and index 5 gives 3.
  if (index < 0) index = 0;
  const auto i = static_cast<std::size_t>(index);
  return i < multiply.size() ? multiply[i] : multiply.back();
}

void WellcomeScreen::StopPointer() {
  CommonBehaviour::onUpdate -= eng::Delegate<>(this, &WellcomeScreen::UpdatePointer);
}

void WellcomeScreen::OnDisable() {
  BaseScreenManager::OnDisable();
  StopPointer();
}

void WellcomeScreen::OnDestroy() {
  CancelPendingAd();
  // The frame event outlives the screen, so a delegate left on it would still point at the
  // destroyed object.
  StopPointer();
  BaseScreenManager::OnDestroy();
}
