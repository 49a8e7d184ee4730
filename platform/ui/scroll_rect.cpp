/*
 * Moves a content rectangle within a viewport in answer to drags, the wheel and normalised
 * positions, and lets it coast or spring back each frame. Measuring is done in the viewport's own
 * space: ViewBounds and ContentBounds give the two boxes, and CalculateOffset gives the move that
 * would close a gap at an edge. The resulting moves go through MoveContent, which drops disabled
 * axes and converts to the content's anchored position. While a drag lasts, LateUpdate measures
 * the velocity that it later uses for coasting, and NotifyIfMoved reports changed positions.
 */
#include "platform/ui/scroll_rect.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_math.h"

namespace eng {
namespace {

float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  // Grows ever more slowly and stays below the view size: a pull of 100 in a view of 200 gives (1
  // - 1 / 1.275) * 200, about 43. The sign of the pull is kept.
  return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize *
         (overStretch < 0.0f ? -1.0f : 1.0f);
}

}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
  content_ = content;
  // Speed, drag start and previous position belong to the old content. Clearing hasPrevious_ also
  // makes the next LateUpdate lay out the new content before measuring it.
  velocity_ = glm::vec2(0.0f);
  hasPrevious_ = false;
  dragging_ = false;
}

RectTransform* ScrollRect::GetViewport() const {
  // Without a viewport of its own the scroll rect's rectangle serves as the view.
  if (RectTransform* v = viewport_.Get()) return v;
  return GetGameObject() ? GetGameObject()->GetComponent<RectTransform>() : nullptr;
}

// ---------------------------------------------------------------- geometry

bool ScrollRect::ViewPoint(glm::vec2 screen, glm::vec2& local) const {
  RectTransform* view = GetViewport();
  return view && view->ScreenPointToLocalPoint(screen, local);
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  RectTransform* view = GetViewport();
  if (!view) return {};
  const UiRect r = view->GetRect();
  return {r.min, r.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* view = GetViewport();
  RectTransform* content = content_.Get();
  if (!view || !content) return {};
  const glm::mat4 toView = glm::inverse(view->GetTransform()->GetLocalToWorldMatrix());
  Bounds b;
  bool first = true;
  for (const glm::vec3& corner : content->GetWorldCorners()) {
    const glm::vec2 p(toView * glm::vec4(corner, 1.0f));
    // The first corner seeds the box, and the minimum and maximum over the four corners also cover
    // content that is rotated against the view.
    b.min = first ? p : glm::min(b.min, p);
    b.max = first ? p : glm::max(b.max, p);
    first = false;
  }
  // Content smaller than the view counts as view-sized around its pivot, so it rests against the
  // edge its pivot names (the top, for a list pivoted at the top).
  const Bounds v = ViewBounds();
  const glm::vec2 excess = v.Size() - b.Size();
  const glm::vec2 pivot = content->GetPivot();
  for (int i = 0; i < 2; ++i) {
    if (excess[i] > 0.0f) {
      // For a view 300 high and content 100 high with pivot y 1, excess is 200: the bottom drops
      // by 200 and the top stays.
      b.min[i] -= excess[i] * pivot[i];
      b.max[i] += excess[i] * (1.0f - pivot[i]);
    }
  }
  return b;
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
  glm::vec2 offset(0.0f);
  if (movementType == MovementType::Unrestricted) return offset;
  const Bounds v = ViewBounds();
  Bounds c = ContentBounds();
  // Tests the place the content would have after `delta`, without moving it. With the view at
  // 0..100 and content at 20..170 the offset is -20. ContentBounds is at least view-sized, so a
  // gap opens at one end at a time; an axis that is switched off reports 0.
  c.min += delta;
  c.max += delta;
  if (horizontal) {
    if (c.min.x > v.min.x) {
      offset.x = v.min.x - c.min.x;
    } else if (c.max.x < v.max.x) {
      offset.x = v.max.x - c.max.x;
    }
  }
  if (vertical) {
    if (c.max.y < v.max.y) {
      offset.y = v.max.y - c.max.y;
    } else if (c.min.y > v.min.y) {
      offset.y = v.min.y - c.min.y;
    }
  }
  return offset;
}

void ScrollRect::MoveContent(glm::vec2 viewDelta) {
  RectTransform* content = content_.Get();
  RectTransform* view = GetViewport();
  if (!content || !view) return;
  if (!horizontal) viewDelta.x = 0.0f;
  if (!vertical) viewDelta.y = 0.0f;
  if (viewDelta.x == 0.0f && viewDelta.y == 0.0f) return;
  // The viewport's vector in the space of the content's parent, where anchoredPosition lives.
  const glm::vec3 world = view->GetTransform()->TransformVector(glm::vec3(viewDelta, 0.0f));
  Transform* parent = content->GetTransform()->GetParent();
  const glm::vec3 local = parent ? parent->InverseTransformVector(world) : world;
  content->SetAnchoredPosition(content->GetAnchoredPosition() + glm::vec2(local));
}

// ---------------------------------------------------------------- normalised positions

float ScrollRect::GetNormalized(int axis) {
  if (!content_.Get()) return 0.0f;
  // Brings the content's size up to date first, so rows added or removed in this frame count.
  UiLayout::Rebuild(content_->GetGameObject());
  const Bounds v = ViewBounds(), c = ContentBounds();
  const float hidden = c.Size()[axis] - v.Size()[axis];
  // With nothing to scroll the answer is either end; the small margin keeps rounding from reading
  // as 1.
  if (hidden <= 0.0f) return v.min[axis] > c.min[axis] + 0.001f ? 1.0f : 0.0f;
  // 0 shows the left or bottom end, 1 the right or top. With the view's minimum at 0, the
  // content's at -50 and 200 hidden, the result is 0.25.
  return (v.min[axis] - c.min[axis]) / hidden;
}

void ScrollRect::SetNormalized(int axis, float value) {
  // A NaN would pass through the arithmetic below into the content's position.
  if (std::isnan(value)) {
    Log::Warning("ScrollRect: normalised position is not a number on \"{0}\"; ignored", GetName());
    return;
  }
  if (!content_.Get()) return;
  UiLayout::Rebuild(content_->GetGameObject());
  const Bounds v = ViewBounds(), c = ContentBounds();
  const float hidden = c.Size()[axis] - v.Size()[axis];
  // The inverse of GetNormalized: 0.25 with 200 hidden puts the content's minimum 50 below the
  // view's. The value is not clamped, so one outside 0..1 goes past the end until LateUpdate pulls
  // it back, if the movement type and axis allow.
  const float wantMin = v.min[axis] - value * std::max(hidden, 0.0f);
  glm::vec2 delta(0.0f);
  delta[axis] = wantMin - c.min[axis];
  // MoveContent drops axes that are switched off, so both flags are raised for the call and then
  // restored. The other axis stays put because its delta is 0.
  const bool keep[2] = {horizontal, vertical};
  // Setting a position works on either axis, even one the player cannot drag.
  horizontal = vertical = true;
  MoveContent(delta);
  horizontal = keep[0];
  vertical = keep[1];
  NotifyIfMoved();
}

float ScrollRect::GetVerticalNormalizedPosition() { return GetNormalized(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }
float ScrollRect::GetHorizontalNormalizedPosition() { return GetNormalized(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }

// ---------------------------------------------------------------- dragging

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  // A press stops coasting content at once, even if no drag follows.
  if (eventData.button == PointerButton::Left) velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !content_.Get()) return;
  // From the press, so the movement that crossed the drag threshold moves the content too.
  glm::vec2 local;
  if (!ViewPoint(eventData.pressPosition, local)) return;
  pointerStartLocal_ = local;
  // Both starting points are kept in the view's space, so OnDrag can work out the target from the
  // whole distance dragged.
  contentStartView_ = ContentBounds().min;
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !content_.Get())
    return;
  glm::vec2 local;
  if (!ViewPoint(eventData.position, local)) return;
  // Where the drag puts the content, as a move from where it is now.
  glm::vec2 delta = contentStartView_ + (local - pointerStartLocal_) - ContentBounds().min;
  const glm::vec2 offset = CalculateOffset(delta);
  if (movementType == MovementType::Clamped) {
    delta += offset;
  } else if (movementType == MovementType::Elastic) {
    // The full correction is applied and the damped stretch given back: with an offset of -100 in
    // a view of 200, the content ends about 43 past the edge instead of 100.
    const glm::vec2 viewSize = ViewBounds().Size();
    for (int i = 0; i < 2; ++i)
      if (offset[i] != 0.0f) delta[i] += offset[i] - RubberDelta(offset[i], viewSize[i]);
  }
  MoveContent(delta);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  // The velocity is left alone here: LateUpdate coasts on it from now on.
  if (eventData.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!IsActiveAndEnabled() || !content_.Get()) return;
  glm::vec2 d = eventData.scrollDelta;
  // The wheel turned up shows what is above: the content moves down.
  d.y = -d.y;
  // A list that scrolls one way takes the stronger of the two wheel directions, so a sideways
  // wheel still moves a vertical list.
  if (vertical && !horizontal) {
    if (std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
    d.x = 0.0f;
  }
  if (horizontal && !vertical) {
    if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
    d.y = 0.0f;
  }
  glm::vec2 delta = d * scrollSensitivity;
  // The wheel stops at the ends, elastic lists too: a notch at the top does not pull the list away.
  if (movementType != MovementType::Unrestricted) delta += CalculateOffset(delta);
  MoveContent(delta);
  // Ends any coasting, so that the wheel step is not carried further.
  velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = glm::vec2(0.0f);
  // The next LateUpdate lays the content out again and measures no speed across the time it was
  // disabled.
  hasPrevious_ = false;
}

// ---------------------------------------------------------------- per frame

void ScrollRect::LateUpdate() {
  if (!content_.Get() || !GetViewport()) return;
  // Content just given or just shown has not been laid out by a canvas pass yet: measured as it
  // stands it would be pulled to a place that its real size does not need.
  if (!hasPrevious_) UiLayout::Rebuild(content_->GetGameObject());
  // Unscaled time keeps coasting and springing independent of the game's time scale.
  const float dt = Time::UnscaledDeltaTime();
  const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
  if (!dragging_ && dt > 0.0f && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
    glm::vec2 delta(0.0f);
    for (int i = 0; i < 2; ++i) {
      if (movementType == MovementType::Elastic && offset[i] != 0.0f) {
        // Closes a share of the gap that depends on elapsed time, not on the frame count: with
        // elasticity 0.1 and dt 0.016 it is 1 - exp(-0.64), about 0.47. The lower bound avoids a
        // division by zero, and gaps under half a unit close at once because the curve alone would
        // never end.
        const float k = 1.0f - std::exp(-4.0f * dt / std::max(elasticity, 1e-4f));
        delta[i] = std::fabs(offset[i]) < 0.5f ? offset[i] : offset[i] * k;
        velocity_[i] = 0.0f;
      } else if (inertia) {
        // decelerationRate is the part of the speed left after one second: at 0.25, half remains
        // after 0.5 s. Speeds below 1 become 0 so the motion ends.
        velocity_[i] *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
        if (std::fabs(velocity_[i]) < 1.0f) velocity_[i] = 0.0f;
        delta[i] = velocity_[i] * dt;
      } else {
        velocity_[i] = 0.0f;
      }
    }
    if (movementType == MovementType::Clamped) {
      // Cuts the step to end at the edge and stops only the axis that reached it.
      const glm::vec2 back = CalculateOffset(delta);
      delta += back;
      for (int i = 0; i < 2; ++i)
        if (back[i] != 0.0f) velocity_[i] = 0.0f;
    }
    MoveContent(delta);
  }
  const glm::vec2 now = ContentBounds().min;
  if (dragging_ && inertia && dt > 0.0f && hasPrevious_) {
    // The speed comes from how far the content really moved, including resistance at the edges.
    // Blending smooths uneven frames: dt 0.02 takes over 20 percent of the difference, and frames
    // of 0.1 s or longer take all of it.
    const glm::vec2 v = (now - previousView_) / dt;
    velocity_ += (v - velocity_) * std::min(dt * 10.0f, 1.0f);
  }
  previousView_ = now;
  hasPrevious_ = true;
  NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
  if (!content_.Get()) return;
  const Bounds v = ViewBounds(), c = ContentBounds();
  glm::vec2 n(0.0f);
  for (int i = 0; i < 2; ++i) {
    const float hidden = c.Size()[i] - v.Size()[i];
    // The same measure as GetNormalized, but without a layout rebuild, as this runs every frame.
    n[i] = hidden > 0.0f ? (v.min[i] - c.min[i]) / hidden : (v.min[i] > c.min[i] + 0.001f ? 1.0f : 0.0f);
  }
  if (n == lastNotified_) return;
  // Stored before the call, so a listener that sets the position again is compared with the new
  // value and does not recurse when nothing changes.
  lastNotified_ = n;
  onValueChanged.Invoke(n);
}

}  // namespace eng
