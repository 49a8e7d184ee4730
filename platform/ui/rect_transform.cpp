/*
 * Keeps two records of one placement in agreement: the rectangle data here and the Transform's
 * local position. Setters that change the reference point first take over any direct write to the
 * Transform, then store their value and write the Transform again; written_ is what tells such a
 * write from our own. Sizes are not stored but computed by climbing to the topmost rectangle
 * through a cached parent link. The screen space methods run SyncChain first, because the matrices
 * they use depend on each ancestor being current.
 */
#include "platform/ui/rect_transform.h"

#include <glm/mat4x4.hpp>

#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_math.h"

namespace eng {

RectTransform* RectTransform::Of(GameObject* object) {
  if (!object) return nullptr;
  if (auto* rt = object->GetComponent<RectTransform>()) return rt;
  return object->AddComponent<RectTransform>();
}

// ---------------------------------------------------------------- rectangle data

void RectTransform::SetAnchorMin(glm::vec2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(glm::vec2 v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  // Must come before the anchors change: a direct write to the Transform has to be converted
  // against the old reference point. The anchored position is then kept, so the object moves with
  // its anchors.
  SyncTransform();
  anchorMin_ = min;
  anchorMax_ = max;
  WriteTransform();
}

void RectTransform::SetPivot(glm::vec2 v) {
  SyncTransform();
  pivot_ = v;
  WriteTransform();
}

glm::vec2 RectTransform::GetAnchoredPosition() const {
  SyncTransform();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(glm::vec2 v) {
  // No sync first: the new value replaces any direct write to the Transform that was not yet taken
  // over, on both axes.
  anchoredPosition_ = v;
  WriteTransform();
}

void RectTransform::SetSizeDelta(glm::vec2 v) {
  SyncTransform();
  sizeDelta_ = v;
  // The own size does not move the own pivot, but children hang off it: they follow when read.
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  const glm::vec2 parentSize = GetParentRect() ? GetParentRect()->GetSize() : glm::vec2(0.0f);
  glm::vec2 d = sizeDelta_;
  // Solves GetSize for sizeDelta. In a parent 400 wide with anchors 0 and 1, a size of 300 gives
  // 300 - 400 * 1 = -100.
  d[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(d);
}

void RectTransform::Set(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 anchoredPosition,
                        glm::vec2 sizeDelta) {
  // Every input of the placement is replaced, so there is nothing to take over from the Transform
  // beforehand.
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  pivot_ = pivot;
  sizeDelta_ = sizeDelta;
  anchoredPosition_ = anchoredPosition;
  WriteTransform();
}

glm::vec2 RectTransform::GetSize() const {
  const RectTransform* parent = GetParentRect();
  const glm::vec2 parentSize = parent ? parent->GetSize() : glm::vec2(0.0f);
  // Without a parent rectangle the anchors have no effect and the size is sizeDelta.
  return parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
}

UiRect RectTransform::GetRect() const {
  const glm::vec2 size = GetSize();
  return UiRect(-pivot_ * size, size);
}

glm::vec2 RectTransform::ReferencePoint() const {
  const RectTransform* parent = GetParentRect();
  if (!parent) return glm::vec2(0.0f);
  return ReferencePointIn(parent->GetRect(), anchorMin_, anchorMax_, pivot_);
}

glm::vec2 RectTransform::ReferencePointIn(const UiRect& pr, glm::vec2 anchorMin, glm::vec2 anchorMax,
                                          glm::vec2 pivot) {
  // For a parent rectangle from -100 to 100, anchors 0.25 and 0.75 and pivot 1, the fraction is
  // 0.75 and the reference point -100 + 200 * 0.75 = 50.
  const glm::vec2 anchorAtPivot = anchorMin + (anchorMax - anchorMin) * pivot;
  return pr.min + pr.size * anchorAtPivot;
}

UiRect RectTransform::RectIn(const UiRect* parentRect) const {
  // The same formulas as GetSize and GetRect with the parent's rectangle handed in; the two must
  // stay in step, or the canvas pass and direct reads would disagree.
  const glm::vec2 size =
      (parentRect ? parentRect->size : glm::vec2(0.0f)) * (anchorMax_ - anchorMin_) + sizeDelta_;
  return UiRect(-pivot_ * size, size);
}

// ---------------------------------------------------------------- keeping the Transform in line

void RectTransform::SyncTransform() const {
  if (drivenBy_) return;
  Transform* t = GetTransform();
  if (!t) return;
  const glm::vec2 ref = ReferencePoint();
  const glm::vec3 cur = t->GetLocalPosition();
  // Until the first write synced_ is false, so the Transform's initial position is overwritten and
  // not mistaken for a placement. The exact comparison works because written_ holds the very value
  // handed to the Transform. Depth is not compared, as the rectangle does not govern it.
  if (synced_ && (cur.x != written_.x || cur.y != written_.y)) {
    // Someone placed the Transform directly: that is the new placement.
    anchoredPosition_ = glm::vec2(cur) - ref;
  }
  // Needed even without a direct write: a parent that changed size has moved the reference point.
  WriteTransformAt(ref);
}

void RectTransform::SyncTransformIn(const UiRect* parentRect) const {
  if (drivenBy_) return;
  Transform* t = GetTransform();
  if (!t) return;
  const glm::vec2 ref =
      parentRect ? ReferencePointIn(*parentRect, anchorMin_, anchorMax_, pivot_) : glm::vec2(0.0f);
  const glm::vec3 cur = t->GetLocalPosition();
  if (synced_ && (cur.x != written_.x || cur.y != written_.y)) anchoredPosition_ = glm::vec2(cur) - ref;
  WriteTransformAt(ref);
}

void RectTransform::WriteTransform() const {
  if (drivenBy_) return;
  if (!GetTransform()) return;
  WriteTransformAt(ReferencePoint());
}

void RectTransform::WriteTransformAt(glm::vec2 referencePoint) const {
  Transform* t = GetTransform();
  const glm::vec3 cur = t->GetLocalPosition();
  const glm::vec2 want = referencePoint + anchoredPosition_;
  // An unchanged position is not written again, and the Transform's own z is kept.
  if (want.x != cur.x || want.y != cur.y) t->SetLocalPosition(glm::vec3(want, cur.z));
  written_ = want;
  synced_ = true;
}

void RectTransform::SyncChain() const {
  // Top-down, so that each rectangle's reference point uses an up-to-date parent.
  std::vector<const RectTransform*> chain;
  // The climb ends at the first ancestor without a RectTransform; rectangles above such a gap are
  // not synced.
  for (const RectTransform* r = this; r; r = r->GetParentRect()) chain.push_back(r);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const RectTransform* r = *it;
    // The canvas goes first, since its own rectangle and those below it are then synced against
    // the refreshed state.
    if (Canvas* c = r->OwnCanvas(); c && c->IsActiveAndEnabled()) c->RefreshScreen();
    r->SyncTransform();
  }
}

// ---------------------------------------------------------------- screen space

glm::vec3 RectTransform::GetPosition() const {
  SyncChain();
  return GetTransform()->GetPosition();
}

void RectTransform::SetPosition(const glm::vec3& screenPosition) {
  // Turning a screen position into a local one needs current ancestors. The sync afterwards reads
  // the resulting local position back as anchoredPosition, so the next layout keeps it.
  SyncChain();
  GetTransform()->SetPosition(screenPosition);
  SyncTransform();
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  SyncChain();
  const UiRect r = GetRect();
  const glm::mat4 m = GetTransform()->GetLocalToWorldMatrix();
  const glm::vec2 lo = r.min, hi = r.Max();
  auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
  return {at(lo.x, lo.y), at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y)};
}

UiRect RectTransform::GetScreenRect() const {
  const auto c = GetWorldCorners();
  glm::vec2 lo(c[0]), hi(c[0]);
  for (const auto& p : c) {
    lo = glm::min(lo, glm::vec2(p));
    hi = glm::max(hi, glm::vec2(p));
  }
  return UiRect(lo, hi - lo);
}

bool RectTransform::ScreenPointToLocalPoint(glm::vec2 screenPoint, glm::vec2& localPoint) const {
  SyncChain();
  return ui_math::ScreenToLocal(GetTransform()->GetLocalToWorldMatrix(), screenPoint, localPoint);
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
  glm::vec2 local;
  // Tested in the rectangle's own space, so a rotated rectangle is matched by its real outline and
  // not by the box of GetScreenRect. A failed mapping ends the test before `local` is read.
  return ScreenPointToLocalPoint(screenPoint, local) && GetRect().Contains(local);
}

// ---------------------------------------------------------------- hierarchy

RectTransform* RectTransform::GetParentRect() const {
  GameObject* parent = GetGameObject() ? GetGameObject()->GetParent() : nullptr;
  if (!parent) return nullptr;
  // Sizes and reference points climb this link for every rectangle read: look the component up
  // again only when the parent or its set of components changed.
  if (parent != parentObject_ || parent->ComponentsStamp() != parentStamp_) {
    parentObject_ = parent;
    parentStamp_ = parent->ComponentsStamp();
    // A parent without a RectTransform is remembered as nullptr as well, so it is not searched
    // again on each read.
    parentRect_ = parent->GetComponent<RectTransform>();
  }
  return parentRect_;
}

Canvas* RectTransform::OwnCanvas() const {
  const GameObject* o = GetGameObject();
  if (o->ComponentsStamp() != ownStamp_) {
    ownStamp_ = o->ComponentsStamp();
    ownCanvas_ = o->GetComponent<Canvas>();
  }
  return ownCanvas_;
}

Canvas* RectTransform::GetCanvas() const {
  // Climbs objects, not rectangles, so an ancestor without a RectTransform does not stop the
  // search; disabled canvases are passed over.
  for (GameObject* o = GetGameObject(); o; o = o->GetParent())
    if (Canvas* c = o->GetComponent<Canvas>(); c && c->IsEnabled()) return c;
  return nullptr;
}

}  // namespace eng
