/*
 * Keeps the goal and the shown share apart: a data update recomputes the goal, each frame eases
 * the shown share towards it, and the position is then interpolated between the two end points.
 */
#include "house/views/position_element_view.h"

#include "platform/render/math_util.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"

void PositionElementView::Init() {
  if (!cameraTarget) cameraTarget = eng::Component::GetTransform();
}

void PositionElementView::OnDataUpdated() { localProgress = LocalProgressFor(progress()); }

void PositionElementView::Apply() {
  if (target) target->SetLocalPosition(eng::Lerp(startPos, endPos, temp));
}

void PositionElementView::UpdateView() {
  // At speed 1, a 0.02 s frame closes 2% of the gap that is left, so the steps shrink near the
  // goal.
  temp = eng::Lerp(temp, localProgress, eng::Time::DeltaTime() * lerpSpeed);
  Apply();
}

void PositionElementView::UpdateViewInstance() {
  temp = localProgress;
  Apply();
}

void PositionElementView::Reset() { target = eng::Component::GetTransform(); }

void PositionElementView::SetAsStartPos() { startPos = eng::Component::GetTransform()->GetLocalPosition(); }

void PositionElementView::SetAsEndPos() { endPos = eng::Component::GetTransform()->GetLocalPosition(); }
