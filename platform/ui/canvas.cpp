/*
 * Finds the root canvas of a hierarchy, works out how many screen pixels one canvas unit covers,
 * and places the root's rectangle and Transform over the screen. A root marks its RectTransform as
 * driven through drivenBy_; a nested canvas gives that up and takes its scale from the root.
 * Enabling registers the canvas and places it at once, and disabling undoes the registration and
 * the claim.
 */
#include "platform/ui/canvas.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace eng {

bool Canvas::IsRootCanvas() const {
  const GameObject* self = GetGameObject();
  for (const GameObject* o = self ? self->GetParent() : nullptr; o; o = o->GetParent())
    if (const Canvas* c = o->GetComponent<Canvas>(); c && c->IsEnabled()) return false;
  return true;
}

// Does not stop at the first hit, so the outermost enabled canvas wins; disabled ones in between
// are passed over.
Canvas* Canvas::GetRootCanvas() {
  Canvas* root = this;
  for (const GameObject* o = GetGameObject()->GetParent(); o; o = o->GetParent())
    if (Canvas* c = o->GetComponent<Canvas>(); c && c->IsEnabled()) root = c;
  return root;
}

int Canvas::GetEffectiveSortingOrder() const {
  if (overrideSorting || IsRootCanvas()) return sortingOrder;
  return const_cast<Canvas*>(this)->GetRootCanvas()->sortingOrder;
}

float Canvas::GetScaleFactor() const {
  // Recurses once at most, since the root has no enabled canvas above it.
  if (!IsRootCanvas()) return const_cast<Canvas*>(this)->GetRootCanvas()->GetScaleFactor();
  if (scaleMode == CanvasScaleMode::ConstantPixelSize)
    return constantScaleFactor > 0.0f && std::isfinite(constantScaleFactor) ? constantScaleFactor : 1.0f;
  const glm::vec2 screen(Screen::Size());
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
    return 1.0f;
  if (screenMatchMode == ScreenMatchMode::Expand)
    return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
  const float m = std::clamp(std::isfinite(matchWidthOrHeight) ? matchWidthOrHeight : 0.0f, 0.0f, 1.0f);
  // Blends the ratios as logarithms: ratios 2 and 1 with m 0.5 give exp2(0.5), about 1.41, where a
  // plain average would give 1.5. The checks above keep both logarithms finite.
  const float lw = std::log2(screen.x / referenceResolution.x);
  const float lh = std::log2(screen.y / referenceResolution.y);
  return std::exp2(lw + (lh - lw) * m);
}

RectTransform* Canvas::GetRectTransform() const { return RectTransform::Of(GetGameObject()); }

void Canvas::RefreshScreen() {
  RectTransform* rt = GetRectTransform();
  if (!IsRootCanvas()) {
    ReleaseRect();
    return;
  }
  const float s = GetScaleFactor();
  const glm::vec2 screen(Screen::Size());
  rt->drivenBy_ = this;
  // With both anchors at one point, sizeDelta_ alone is the size: a 2160 x 3840 screen with s 2
  // gives 1080 x 1920 units.
  rt->anchorMin_ = rt->anchorMax_ = glm::vec2(0.0f);
  rt->pivot_ = glm::vec2(0.5f);
  rt->sizeDelta_ = screen / s;
  rt->anchoredPosition_ = glm::vec2(0.0f);

  Transform* t = GetTransform();
  const glm::vec3 centre(screen * 0.5f, 0.0f);
  if (!t->GetParent()) {
    // Writes only what differs, so repeated passes on an unchanged screen leave the Transform
    // untouched.
    if (t->GetLocalPosition() != centre) t->SetLocalPosition(centre);
    if (t->GetLocalScale() != glm::vec3(s, s, 1.0f)) t->SetLocalScale(glm::vec3(s, s, 1.0f));
    if (t->GetLocalRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
      t->SetLocalRotation(glm::quat(1, 0, 0, 0));
  } else {
    // Under a plain object: the same placement in world terms.
    t->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t->SetPosition(centre);
    const glm::vec3 parentScale = t->GetParent()->GetLossyScale();
    // Dividing by the parent's scale makes the world scale s: under a parent scaled by 4, s 2
    // needs a local 0.5. A scale near zero counts as 1 to avoid dividing by it.
    auto safe = [](float v) { return std::fabs(v) > 1e-12f ? v : 1.0f; };
    t->SetLocalScale(glm::vec3(s / safe(parentScale.x), s / safe(parentScale.y), 1.0f / safe(parentScale.z)));
  }
}

void Canvas::ReleaseRect() {
  RectTransform* rt = GetGameObject()->GetComponent<RectTransform>();
  // The driver check makes repeated calls harmless and leaves another canvas's claim alone.
  if (rt && rt->drivenBy_ == this) {
    rt->drivenBy_ = nullptr;
    rt->synced_ = false;
  }
}

void Canvas::ForceUpdateCanvases() {
  if (UiSystem* ui = UiSystem::Current()) ui->UpdateCanvases();
}

void Canvas::Awake() { GetRectTransform(); }

void Canvas::OnEnable() {
  // A canvas brings the event system into being, so a scene with UI gets pointer events.
  EventSystem::Current();
  if (UiSystem* ui = UiSystem::Current()) ui->Register(this);
  RefreshScreen();
}

void Canvas::OnDisable() {
  if (UiSystem* ui = UiSystem::Find()) ui->Unregister(this);
  ReleaseRect();
}

}  // namespace eng
