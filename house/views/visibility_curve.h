#pragma once
// How an element's share of units made turns into the share of its view that is shown. The plain curve
// shows what was made; the variation follows an authored curve (a slow start, a fast finish, ...).
// Curves are assets shared by the views that use them.
#include "platform/render/animation_curve.h"

class VisibilityCurve {
 public:
  virtual ~VisibilityCurve() = default;
  virtual float GetValue(float f) const { return f; }
};

class VisibilityCurveVariation : public VisibilityCurve {
 public:
  VisibilityCurveVariation() = default;
  explicit VisibilityCurveVariation(eng::AnimationCurve curve) : animationCurve(std::move(curve)) {}

  eng::AnimationCurve animationCurve;

  float GetValue(float f) const override { return animationCurve.Evaluate(f); }
};
