/*
 * Converts points between world, view, viewport and screen space and builds the matching matrices.
 * World to screen runs through view and viewport space, and screen to world runs the same steps
 * backwards, with view depth carried in z throughout. The point conversions do their own
 * arithmetic instead of using the matrices, so a change to the projection or lens shift must be
 * made in both. Enabling and disabling the component enters it in the render world and takes it
 * out.
 */
#include "platform/render/camera.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/input/input.h"
#include "platform/render/render_world.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace eng {

namespace {

glm::vec3 Position(const Camera& c) {
  return c.GetTransform() ? c.GetTransform()->GetPosition() : glm::vec3(0.0f);
}
glm::quat Rotation(const Camera& c) {
  return c.GetTransform() ? c.GetTransform()->GetRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

}  // namespace

glm::vec4 Camera::GetPixelRect() const {
  glm::ivec2 screen = Screen::Size();
  // A screen without area counts as one pixel.
  if (screen.x <= 0 || screen.y <= 0) screen = {1, 1};
  const glm::vec4 r = glm::clamp(rect, glm::vec4(0.0f), glm::vec4(1.0f));
  // The rect is cut off at the screen's edge: x 0.75 with width 0.5 leaves 0.25. The one-pixel
  // minimum below keeps later divisions by width and height away from zero.
  const float w = std::min(r.z, 1.0f - r.x), h = std::min(r.w, 1.0f - r.y);
  return {r.x * screen.x, r.y * screen.y, std::max(w * screen.x, 1.0f), std::max(h * screen.y, 1.0f)};
}

float Camera::GetAspect() const {
  if (aspect_ > 0.0f) return aspect_;
  const glm::vec4 pr = GetPixelRect();
  return pr.z / pr.w;
}

glm::mat4 Camera::GetViewMatrix() const {
  // For a unit quaternion the conjugate is the inverse. The position must be negated and turned by
  // it too, since the view matrix rotates before it adds its translation.
  const glm::quat inv = glm::conjugate(Rotation(*this));
  glm::mat4 m = glm::mat4_cast(inv);
  m[3] = glm::vec4(inv * -Position(*this), 1.0f);
  return m;
}

glm::mat4 Camera::GetProjectionMatrix() const {
  const float aspect = GetAspect();
  if (orthographic) {
    const float h = orthographicSize, w = orthographicSize * aspect;
    return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  glm::mat4 shift(1.0f);
  // This translation is multiplied by clip w and so survives the divide as a constant offset. Clip
  // space spans 2 units, so a shift of 0.2 moves the picture by 0.4 there, one fifth of the
  // viewport.
  shift[3] = glm::vec4(2.0f * lensShift, 0.0f, 1.0f);
  return shift * glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToView(const glm::vec3& w) const {
  return glm::conjugate(Rotation(*this)) * (w - Position(*this));
}

glm::vec3 Camera::ViewToWorld(const glm::vec3& v) const { return Position(*this) + Rotation(*this) * v; }

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const glm::vec3 v = WorldToView(world);
  const float aspect = GetAspect();
  glm::vec2 ndc;
  if (orthographic) {
    ndc = {v.x / (orthographicSize * aspect), v.y / orthographicSize};
  } else {
    const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
    // A point on the camera's plane has no projection; keep the sign and stay finite.
    const float z = std::abs(v.z) < 1e-20f ? (v.z < 0.0f ? -1e-20f : 1e-20f) : v.z;
    ndc = glm::vec2(v.x / (z * t * aspect), v.y / (z * t)) + 2.0f * lensShift;
  }
  // Maps -1..1 to 0..1, while z stays the unclamped view depth, negative for points behind the
  // camera.
  return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, v.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& vp) const {
  const glm::vec2 ndc(vp.x * 2.0f - 1.0f, vp.y * 2.0f - 1.0f);
  const float aspect = GetAspect();
  glm::vec3 v;
  if (orthographic) {
    v = {ndc.x * orthographicSize * aspect, ndc.y * orthographicSize, vp.z};
  } else {
    const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
    // Undoes WorldToViewportPoint in reverse order: the shift comes off before scaling by depth.
    // At depth 0 every perspective point therefore collapses onto the camera's position.
    const glm::vec2 centred = ndc - 2.0f * lensShift;
    v = {centred.x * vp.z * t * aspect, centred.y * vp.z * t, vp.z};
  }
  return ViewToWorld(v);
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& s) const {
  const glm::vec4 pr = GetPixelRect();
  return {(s.x - pr.x) / pr.z, (s.y - pr.y) / pr.w, s.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& vp) const {
  const glm::vec4 pr = GetPixelRect();
  return {pr.x + vp.x * pr.z, pr.y + vp.y * pr.w, vp.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec2& vp) const {
  // The near plane gives the ray its origin; in perspective the line from the camera's position to
  // that point also gives its direction.
  const glm::vec3 onNear = ViewportToWorldPoint({vp.x, vp.y, nearClipPlane});
  if (orthographic) return Ray(onNear, Rotation(*this) * glm::vec3(0, 0, 1));
  return Ray(onNear, onNear - Position(*this));
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  const glm::vec3 vp = ScreenToViewportPoint({screen.x, screen.y, 0.0f});
  return ViewportPointToRay({vp.x, vp.y});
}

Camera* Camera::Main() {
  RenderWorld* w = RenderWorld::Existing();
  return w ? w->MainCamera() : nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
  RenderWorld* w = RenderWorld::Existing();
  return w ? w->Cameras() : std::vector<Camera*>{};
}

void Camera::OnEnable() {
  if (RenderWorld* w = RenderWorld::Current()) w->Add(this);
}

void Camera::OnDisable() {
  if (RenderWorld* w = RenderWorld::Existing()) w->Remove(this);
}

}  // namespace eng
