/*
 * Compares the time since the last chore with the cool-down and gives the button one of three
 * looks: switched off, cooling down or ready. UpdateTimerFor only sets the ring's target in
 * tempProgress. Update then eases the visible fill towards it frame by frame, while
 * UpdateTimerInstant jumps straight there.
 */
#include "chores/button/chores_button.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "chores/host/chores_host_hooks.h"
#include "core/data/game_data.h"
#include "platform/scene/transform.h"
#include "platform/time/clock.h"
#include "platform/time/time.h"

eng::TimeSpan ChoresButton::GetRemainingTime() {
  const double gap = ChoresHostHooks::MiniGamesConfig().timeGapFrequencyInSec;
  return (GameData().LastChorsePlayedTime() + eng::TimeSpan::FromSeconds(gap)) - eng::Clock::Now();
}

void ChoresButton::UpdateTimer() {
  UpdateTimerFor(GameData().LastChorsePlayedTime(), ChoresHostHooks::MiniGamesConfig().timeGapFrequencyInSec);
}

void ChoresButton::SetNotReady(bool ringShown) {
  isReadyToPlay = false;
  if (pumpingEffect) pumpingEffect->SetEnabled(false);
  if (shine) shine->SetActive(false);
  // Reset after the pulse is disabled, so the button is not left at a size from the middle of a
  // beat.
  GetTransform()->SetLocalScale(glm::vec3(1.0f));
  if (progressObj) progressObj->SetActive(ringShown);
}

void ChoresButton::UpdateTimerFor(const eng::DateTime& lastPlayed, double gap) {
  // Being switched off wins over the clock: the button is not ready however long ago the last
  // chore was, and the ring is hidden.
  if (isTempOff || isDisable) {
    SetNotReady(false);
    if (icon) icon->SetSprite(disableSprite);
    return;
  }
  const eng::DateTime now = eng::Clock::Now();
  const double elapsed = (now - lastPlayed).TotalSeconds();
  if (elapsed <= gap) {
    SetNotReady(true);
    // 30 s into a gap of 120 s gives 0.25. The clamp holds the ring at 0 if the clock reads
    // earlier than the last play, and a gap of 0 is kept out of the division.
    tempProgress = gap > 0.0 ? static_cast<float>(std::clamp(elapsed / gap, 0.0, 1.0)) : 0.0f;
    if (icon) icon->SetSprite(disableSprite);
    const double left = ((lastPlayed + eng::TimeSpan::FromSeconds(gap)) - now).TotalSeconds();
    // Truncated, so 89.6 s left reads 89 and the last second reads 0.
    if (timerText) timerText->SetText(std::to_string(static_cast<long long>(std::trunc(left))));
    return;
  }
  tempProgress = 0.0f;
  if (timerText) timerText->SetText("");
  if (pumpingEffect) pumpingEffect->SetEnabled(true);
  if (shine) shine->SetActive(true);
  isReadyToPlay = true;
  if (progressObj) progressObj->SetActive(false);
  if (icon) icon->SetSprite(activeSprite);
}

void ChoresButton::UpdateTimerInstant() {
  if (progressImage) progressImage->SetFillAmount(tempProgress);
}

void ChoresButton::OnEnable() { GetTransform()->SetLocalScale(glm::vec3(1.0f)); }

void ChoresButton::Update() {
  if (!progressImage) return;
  const float fill = progressImage->GetFillAmount();
  // Closes a part of the distance each frame: at 0.02 s that is 6%, so a fill of 0 with a target
  // of 0.5 moves to 0.03.
  progressImage->SetFillAmount(fill + (tempProgress - fill) * (3.0f * eng::Time::DeltaTime()));
}
