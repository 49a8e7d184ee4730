#pragma once
// The house scene's full-screen black-out, itself a registered screen. Its panel is authored
// active and opaque (the house opens by fading out of it). While its object is active the panel
// takes every pointer event, even at alpha 0, so nothing under it can be tapped while a screen
// change runs behind it.
//
//   fade->FadeInOut<SettingScreen>(true, nullptr, nullptr, 0.2f);   // open settings at black
//
// Fades neither refuse to start while another runs nor cancel it; the two flags only report.
#include <functional>

#include "platform/scene/ref.h"
#include "platform/ui/canvas_group.h"
#include "ui/screens/base_screen_manager.h"

class FadeScreen : public BaseScreenManager {
  DW_COMPONENT(FadeScreen)

 public:
  eng::Ref<eng::CanvasGroup> canvasGroup;
  // From the end of a fade-in until the end of the next fade-out.
  bool IsFadeScreenActive = false;
  // While a fade-in or fade-out runs.
  bool IsFadeTransatationActive = false;

  // Shows the panel, sets it clear and darkens it to black over `time` seconds, then runs `action`.
  void FadeIn(std::function<void()> action, float time);
  // Sets the panel black and clears it over `time` seconds, hides it, then runs `action`.
  void FadeOut(std::function<void()> action, float time);
  // Blacks out, runs `actionIn` at black, clears.
  void FadeInOut(std::function<void()> actionIn, float time);

  // Blacks out; at black shows (display true) or hides the screen of class T and runs `actionIn`;
  // clears; runs `actionOut` once clear. A missing screen is logged and skipped; the rest goes on.
  template <class T>
  void FadeInOut(bool display, std::function<void()> actionIn, std::function<void()> actionOut, float time) {
    eng::Ref<FadeScreen> self(this);
    FadeIn(
        [self, display, actionIn = std::move(actionIn), actionOut = std::move(actionOut), time] {
          if (T* screen = GetScreen<T>()) {
            if (display) {
              screen->Display();
            } else {
              screen->Hide();
            }
          }
          if (actionIn) actionIn();
          if (self) self->FadeOut(actionOut, time);
        },
        time);
  }
  // Blacks out; at black hides the screen of class THide, shows the one of class TShow and runs
  // `actionIn`; clears; runs `actionOut`.
  template <class THide, class TShow>
  void FadeInOut(std::function<void()> actionIn, std::function<void()> actionOut, float time) {
    eng::Ref<FadeScreen> self(this);
    FadeIn(
        [self, actionIn = std::move(actionIn), actionOut = std::move(actionOut), time] {
          if (THide* hide = GetScreen<THide>()) hide->Hide();
          if (TShow* show = GetScreen<TShow>()) show->Display();
          if (actionIn) actionIn();
          if (self) self->FadeOut(actionOut, time);
        },
        time);
  }
};
