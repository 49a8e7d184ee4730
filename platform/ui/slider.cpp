/*
 * Keeps a value within a range, shows it through the anchors of the fill and handle, and turns
 * pointer positions back into values. A press or drag runs through UpdateDrag, SetNormalizedValue
 * and SetValue into Set, which stores the value, moves the visuals and then tells the listeners.
 * UpdateVisuals and UpdateDrag are opposite mappings, so they must agree on axis and direction.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_transform.h"

namespace eng {

void Slider::SetRange(float minValue, float maxValue) {
  if (std::isnan(minValue) || std::isnan(maxValue)) {
    Log::Warning("Slider: range is not a number on \"{0}\"; kept", GetName());
    return;
  }
  // Ends given in the wrong order are swapped: 10 and 2 become 2..10. std::clamp in Set needs the
  // low end first.
  minValue_ = std::min(minValue, maxValue);
  maxValue_ = std::max(minValue, maxValue);
  // Passing the current value again pulls it into the new range: 5 in a new range of 0..3 becomes
  // 3 and is notified. A value that still fits only has its visuals redrawn, since the same value
  // sits elsewhere in the new range.
  Set(value_, true);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

bool Slider::Set(float value, bool notify) {
  if (std::isnan(value)) {
    Log::Warning("Slider: value is not a number on \"{0}\"; kept at {1}", GetName(), value_);
    return false;
  }
  value = std::clamp(value, minValue_, maxValue_);
  if (wholeNumbers) value = std::round(value);
  const bool changed = value != value_;
  value_ = value;
  UpdateVisuals();
  // The value is stored and shown before listeners run, so one that sets the same value again
  // finds no change and does not recurse.
  if (changed && notify) onValueChanged.Invoke(value_);
  return changed;
}

// 15 in 10..30 gives 0.25; an empty range gives 0 instead of dividing by zero.
float Slider::GetNormalizedValue() const {
  return maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0.0f;
}

void Slider::SetNormalizedValue(float t) {
  // Not-a-number goes to the minimum here, whereas SetValue keeps the old value.
  if (std::isnan(t)) t = 0.0f;
  SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::SetFillRect(RectTransform* r) {
  fillRect_ = r;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
  handleRect_ = r;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float t = GetNormalizedValue();
  const int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  if (RectTransform* fill = fillRect_.Get()) {
    // The fill covers the full cross axis and grows from its starting end: at 0.25 it spans
    // 0..0.25, or 0.75..1 when reversed.
    glm::vec2 lo(0.0f), hi(1.0f);
    if (reversed) {
      lo[axis] = 1.0f - t;
    } else {
      hi[axis] = t;
    }
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect_.Get()) {
    glm::vec2 lo(0.0f), hi(1.0f);
    // Both anchors meet at the value on the slider's axis, so the handle is placed there and not
    // stretched along it.
    lo[axis] = hi[axis] = reversed ? 1.0f - t : t;
    handle->SetAnchors(lo, hi);
  }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  // The area the value maps over: the fill's parent, else the handle's, else the slider itself.
  RectTransform* area = nullptr;
  // The parent is measured because the fill's own anchors move with the value, which would shift
  // the scale during a drag.
  if (RectTransform* f = fillRect_.Get()) area = f->GetParentRect();
  if (!area)
    if (RectTransform* h = handleRect_.Get()) area = h->GetParentRect();
  if (!area) area = RectTransform::Of(GetGameObject());
  glm::vec2 local;
  if (!area->ScreenPointToLocalPoint(eventData.position, local)) return;
  const UiRect r = area->GetRect();
  const int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  if (r.size[axis] <= 0.0f) return;
  // With the area starting at -50 and 200 long, a local position of 30 gives 0.4, or 0.6 in a
  // reversed direction. Positions beyond the ends stick to the ends.
  float t = std::clamp((local[axis] - r.min[axis]) / r.size[axis], 0.0f, 1.0f);
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1.0f - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  // The base call comes before the checks, so the press is recorded whichever button it is and
  // even when the value may not change.
  Selectable::OnPointerDown(eventData);
  if (IsActiveAndEnabled() && IsInteractable() && eventData.button == PointerButton::Left)
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (IsActiveAndEnabled() && IsInteractable() && eventData.button == PointerButton::Left)
    UpdateDrag(eventData);
}

// Dropping the threshold lets the value follow even a small movement.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace eng
