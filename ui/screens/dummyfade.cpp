/*
 * Fades the panel's canvas group through FadeTween::Run without a start alpha, so a fade begun
 * halfway carries on from there. IsFadeTransatationActive goes up when a fade starts and comes
 * down in its completion callback. FadeInOut chains the pair by starting FadeOut from FadeIn's
 * callback.
 */
#include "ui/screens/dummyfade.h"

#include <optional>

#include "platform/scene/game_object.h"
#include "ui/screens/fade_tween.h"

void Dummyfade::Display() { GetGameObject()->SetActive(true); }

void Dummyfade::Hide() { GetGameObject()->SetActive(false); }

bool Dummyfade::IsActive() const { return GetGameObject()->ActiveSelf(); }

void Dummyfade::FadeIn(std::function<void()> action, float time) {
  IsFadeTransatationActive = true;
  Display();
  eng::Ref<Dummyfade> self(this);
  FadeTween::Run(
      canvasGroup.Get(), std::nullopt, 1.0f, time,
      [self, action = std::move(action)] {
        if (self) {
          self->IsFadeScreenActive = true;
          self->IsFadeTransatationActive = false;
        }
        if (action) action();
      },
      "Dummyfade.FadeIn");
}

void Dummyfade::FadeOut(std::function<void()> action, float time) {
  IsFadeTransatationActive = true;
  eng::Ref<Dummyfade> self(this);
  FadeTween::Run(
      canvasGroup.Get(), std::nullopt, 0.0f, time,
      [self, action = std::move(action)] {
        if (self) {
          self->IsFadeScreenActive = false;
          self->IsFadeTransatationActive = false;
          // Hidden before the action runs, so an action that starts a new FadeIn does not have its
          // panel switched off afterwards.
          self->Hide();
        }
        if (action) action();
      },
      "Dummyfade.FadeOut");
}

void Dummyfade::FadeInOut(std::function<void()> actionIn, float time) {
  eng::Ref<Dummyfade> self(this);
  FadeIn(
      [self, actionIn = std::move(actionIn), time] {
        if (actionIn) actionIn();
        if (self) self->FadeOut(nullptr, time);
      },
      time);
}
