#pragma once
// Tweens of canvas values that the effects share: a rectangle's anchored position and a graphic's
// colour. Each is linked to what it moves, so it dies silently with it.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/tween/tween.h"

namespace eng {
class Graphic;
class RectTransform;
}  // namespace eng

namespace UiTweens {

eng::Tween MoveAnchored(eng::RectTransform* rect, glm::vec2 to, float duration);
eng::Tween ColorTo(eng::Graphic* graphic, glm::vec4 to, float duration);
// The colour's alpha alone; red, green and blue stay as they are while it runs.
eng::Tween AlphaTo(eng::Graphic* graphic, float to, float duration);

}  // namespace UiTweens
