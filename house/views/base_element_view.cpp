/*
 * Turns unit counts into progress; the casts make 1 of 4 units 0.25 instead of 0.
 */
#include "house/views/base_element_view.h"

float BaseElementView::progress() const {
  if (totalUnit == 0) return 0.0f;
  const float f = static_cast<float>(currentUnit) / static_cast<float>(totalUnit);
  return visibilityCurve ? visibilityCurve->GetValue(f) : f;
}
