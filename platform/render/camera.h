#pragma once
// A camera: perspective (vertical field of view) or orthographic (half the view height), near and
// far planes, a viewport rect, a draw order (depth), a culling mask by layer and a clear colour.
//
// Spaces and conventions:
//   - The camera looks along its transform's +Z with +Y up (left-handed, like Transform); scale
//     is ignored. View space = that frame, so a point in front has view z > 0.
//   - Screen points are pixels from the bottom-left corner of the screen, y up; z is the view
//     depth in world units (distance along the camera's forward, not along the ray).
//   - Viewport points are 0..1 over the camera's rect, also from the bottom-left.
//   - GetProjectionMatrix() maps view space to GL clip space (x, y, z in -1..1 after the divide,
//     near plane at -1). No mirror is involved, so front faces (mesh.h) stay clockwise on screen:
//     a GL renderer uses glFrontFace(GL_CW).
// ScreenToWorldPoint(x, y, 0) through a perspective camera is the camera's own position; through
// an orthographic one it is the point on the camera's plane under (x, y).
//
// Enabled cameras on active objects are listed by the render world (render_world.h). Main() is
// the first of them tagged "MainCamera", else the first of them; nullptr when there is none.
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/ray.h"
#include "platform/scene/component.h"

namespace eng {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
  DW_COMPONENT(Camera)

 public:
  bool orthographic = false;
  float fieldOfView = 60.0f;      // vertical, degrees
  float orthographicSize = 5.0f;  // half the view height, world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;  // lower draws first
  std::uint32_t cullingMask = 0xFFFFFFFFu;
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport x, y, width, height (0..1 of the screen)
  // Moves the picture's centre off the middle of the viewport, in viewport fractions: (0, 0.2) shows
  // what the camera looks at one fifth of the viewport's height above the middle. The field of view
  // keeps its size; the points and rays below follow the shift.
  glm::vec2 lensShift{0.0f, 0.0f};

  // Width over height of the pixel rect, unless set.
  float GetAspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0.0f; }
  // x, y, width, height in pixels.
  glm::vec4 GetPixelRect() const;
  int PixelWidth() const { return static_cast<int>(GetPixelRect().z); }
  int PixelHeight() const { return static_cast<int>(GetPixelRect().w); }

  glm::mat4 GetViewMatrix() const;
  glm::mat4 GetProjectionMatrix() const;
  // Whether a layer is drawn by this camera.
  bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u) != 0; }

  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
  glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
  // From the near plane through the point (perspective: away from the camera's position;
  // orthographic: along the camera's forward).
  Ray ScreenPointToRay(const glm::vec2& screen) const;
  Ray ViewportPointToRay(const glm::vec2& viewport) const;

  static Camera* Main();
  // Enabled cameras on active objects, in draw order (depth, then the order they were enabled).
  static std::vector<Camera*> AllCameras();

  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::vec3 ViewToWorld(const glm::vec3& v) const;
  glm::vec3 WorldToView(const glm::vec3& w) const;

  float aspect_ = 0.0f;  // 0: from the pixel rect
};

}  // namespace eng
