#pragma once
// The black-out of the chores and wood-shop scenes, held directly by their hosts (not a
// registered screen). Unlike the house fade it continues from the panel's current alpha: the
// panel is authored active and opaque, the host's start-up FadeOut clears it and the leave
// FadeIn darkens it again from clear.
#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/canvas_group.h"

class Dummyfade : public eng::Component {
  DW_COMPONENT(Dummyfade)

 public:
  eng::Ref<eng::CanvasGroup> canvasGroup;
  bool IsFadeScreenActive = false;
  bool IsFadeTransatationActive = false;

  virtual void Display();
  virtual void Hide();
  virtual bool IsActive() const;

  // Shows the panel and darkens it from its current alpha to black, then runs `action`.
  void FadeIn(std::function<void()> action, float time);
  // Clears the panel from its current alpha, hides it, then runs `action`.
  void FadeOut(std::function<void()> action, float time);
  void FadeInOut(std::function<void()> actionIn, float time);
};
