/*
 * Fades the panel between fixed alphas, 0 to 1 and back, whatever alpha it had before. FadeInOut
 * starts the fade-out from the fade-in's callback, so a time of 0.2 takes about 0.4 s in all.
 */
#include "ui/screens/fade_screen.h"

#include "ui/screens/fade_tween.h"

void FadeScreen::FadeIn(std::function<void()> action, float time) {
  IsFadeTransatationActive = true;
  Display();
  eng::Ref<FadeScreen> self(this);
  FadeTween::Run(
      canvasGroup.Get(), 0.0f, 1.0f, time,
      [self, action = std::move(action)] {
        if (self) {
          self->IsFadeScreenActive = true;
          self->IsFadeTransatationActive = false;
        }
        if (action) action();
      },
      "FadeScreen.FadeIn");
}

void FadeScreen::FadeOut(std::function<void()> action, float time) {
  IsFadeTransatationActive = true;
  eng::Ref<FadeScreen> self(this);
  FadeTween::Run(
      canvasGroup.Get(), 1.0f, 0.0f, time,
      [self, action = std::move(action)] {
        if (self) {
          self->IsFadeScreenActive = false;
          self->IsFadeTransatationActive = false;
          // Comes before the action, so a fade-in started there keeps its panel shown.
          self->Hide();
        }
        if (action) action();
      },
      "FadeScreen.FadeOut");
}

void FadeScreen::FadeInOut(std::function<void()> actionIn, float time) {
  eng::Ref<FadeScreen> self(this);
  FadeIn(
      [self, actionIn = std::move(actionIn), time] {
        if (actionIn) actionIn();
        // Tested after actionIn because that may have destroyed this screen; no fade-out is
        // started then.
        if (self) self->FadeOut(nullptr, time);
      },
      time);
}
