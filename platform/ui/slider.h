#pragma once
// A value between minValue and maxValue (0..1 unless set) picked by pressing or dragging along
// the slider. The fill rectangle is stretched to the value and the handle placed at it.
#include "platform/scene/ref.h"
#include "platform/ui/event_list.h"
#include "platform/ui/selectable.h"

namespace eng {

class RectTransform;

class Slider final : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  DW_COMPONENT(Slider)

 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  EventList<float> onValueChanged;
  Direction direction = Direction::LeftToRight;
  bool wholeNumbers = false;

  float GetMinValue() const { return minValue_; }
  float GetMaxValue() const { return maxValue_; }
  // The value is clamped into the new range.
  void SetRange(float minValue, float maxValue);
  float GetValue() const { return value_; }
  // Clamped to the range (rounded with wholeNumbers); raises onValueChanged when it changes.
  // Not-a-number is logged and ignored.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float GetNormalizedValue() const;
  void SetNormalizedValue(float t);

  RectTransform* GetFillRect() const { return fillRect_.Get(); }
  void SetFillRect(RectTransform* r);
  RectTransform* GetHandleRect() const { return handleRect_.Get(); }
  void SetHandleRect(RectTransform* r);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnEnable() override { UpdateVisuals(); }

 private:
  bool Set(float value, bool notify);
  void UpdateDrag(const PointerEventData& eventData);
  void UpdateVisuals();

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  float value_ = 0.0f;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
};

}  // namespace eng
