#pragma once
// The alpha tween that both full-screen fades run on their panel's canvas group.
#include <functional>
#include <optional>

#include "platform/ui/canvas_group.h"

namespace FadeTween {

// Moves the group's alpha linearly to `to` over `time` seconds of game time, from `from` when
// given (set at once) or else from its current alpha, then calls `onDone`. The tween dies with
// the group. Without a group the fade cannot be seen: that is logged and `onDone` runs at once,
// so the caller's action is never lost.
void Run(eng::CanvasGroup* group, std::optional<float> from, float to, float time,
         std::function<void()> onDone, const char* who);

}  // namespace FadeTween
