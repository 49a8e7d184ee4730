#pragma once
// The easing curves (Robert Penner's set). Evaluate maps progress t in [0, 1] to the eased
// fraction; t <= 0 gives exactly 0 and t >= 1 exactly 1, so a tween always lands on its end value.
namespace eng {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

float EaseEvaluate(Ease ease, float t);
const char* EaseName(Ease ease);

}  // namespace eng
