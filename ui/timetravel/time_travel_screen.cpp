/*
 * Shows a time-travel result in two steps. Display stores the seconds, fills the amount and binds
 * the confirm action, then starts the Clock coroutine, which animates the first panel and finally
 * swaps it for the second, where the button is.
 */
#include "ui/timetravel/time_travel_screen.h"

#include <utility>

#include "core/game/game_manager.h"
#include "platform/render/math_util.h"
#include "platform/time/time.h"
#include "ui/timetravel/clock_text.h"

void TimeTravelScreen::Display(const std::string& coin, int second, std::function<void()> onOkClicked) {
  BaseScreenManager::Display();
  if (eng::Text* t = timeTravelAnimationText.Get()) t->SetText("Time Traveling");
  seconds = second;
  if (eng::Text* t = timeTravelCoinText.Get()) t->SetText("You got\n" + coin);
  if (eng::Button* ok = onBtn.Get()) {
    // Drops the previous confirm action, so one tap cannot also run the payment of an earlier
    // display.
    ok->onClick.RemoveAllListeners();
    ok->onClick.AddListener([action = std::move(onOkClicked)] {
      if (GameManager* gm = GameManager::Instance()) gm->PlayButtonClickedSound();
      if (action) action();
    });
  }
  // A clock still running from an earlier display would write to the same text and slider as the
  // new one.
  StopCoroutine(kClockRoutine);
  StartCoroutine(kClockRoutine, Clock());
}

eng::Routine TimeTravelScreen::Clock() {
  if (eng::GameObject* p = panel1.Get()) p->SetActive(true);
  if (eng::GameObject* p = panel2.Get()) p->SetActive(false);
  co_await eng::NextFrame();
  float t = 0.0f;
  while (t <= 1.0f) {
    // Half a unit per second makes t pass 1 after about two seconds. For 3600 seconds, t is 0.5
    // after one second and the clock reads "00:30:00".
    t += eng::Time::DeltaTime() * 0.5f;
    const float shown = eng::Lerp(0.0f, static_cast<float>(seconds), t);
    if (eng::Text* text = remainingTime.Get())
      text->SetText(ClockText::Format(eng::TimeSpan::FromSeconds(shown)));
    if (eng::Slider* s = slider.Get()) s->SetValue(t);
    co_await eng::NextFrame();
  }
  if (GameManager* gm = GameManager::Instance()) gm->PlayKeyCollectSound();
  co_await eng::WaitForSeconds(1.0f);
  if (eng::GameObject* p = panel1.Get()) p->SetActive(false);
  if (eng::GameObject* p = panel2.Get()) p->SetActive(true);
  if (eng::Text* text = timeTravelTime.Get())
    text->SetText(ClockText::Format(eng::TimeSpan::FromSeconds(seconds)));
}
