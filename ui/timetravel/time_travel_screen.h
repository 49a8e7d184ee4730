#pragma once
// The time-travel result: a clock runs up to the seconds travelled over about two seconds with a
// slider, then the result panel shows the time and "You got\n" + the amount, and the confirm button
// pays (the house coordinator's action, which also hides the screen). Each Display replaces the
// confirm action and restarts the clock.
#include <functional>
#include <string>

#include "platform/routine/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "ui/screens/base_screen_manager.h"

class TimeTravelScreen : public BaseScreenManager {
  DW_COMPONENT(TimeTravelScreen)

 public:
  static constexpr const char* kClockRoutine = "TimeTravelClock";

  eng::Ref<eng::GameObject> panel1;
  eng::Ref<eng::Text> timeTravelAnimationText;
  eng::Ref<eng::Text> remainingTime;
  eng::Ref<eng::Text> timeTravelTime;
  eng::Ref<eng::GameObject> panel2;
  eng::Ref<eng::Text> timeTravelCoinText;
  eng::Ref<eng::Button> onBtn;
  int seconds = 0;
  eng::Ref<eng::Slider> slider;

  void Display(const std::string& coin, int second, std::function<void()> onOkClicked);
  using BaseScreenManager::Display;

 private:
  eng::Routine Clock();
};
