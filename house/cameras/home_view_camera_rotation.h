#pragma once
// The outside camera of the whole-house view. A rig slides over the ground plane within a fixed rectangle,
// following one-finger drags; after a purchase outside it briefly focuses on the built part (field of view
// 35 for 2.5 s, the wait restarted by each focus and dropped by the end of a drag), then returns to rest.
//
// A pan position (a, b) stands for the rig position x = -b, z = a; a drag adds
// (current - start) / (5 x screen height) x SpeedValue to it. The rig and the field of view ease towards
// their goals at 2 x frame time, after the frame's updates.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "house/gestures/pan_zoom.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class ElementViewBaseController;

class HomeViewCameraRotation final : public eng::Component {
  DW_COMPONENT(HomeViewCameraRotation)

 public:
  static constexpr float kMinX = -10.94f, kMaxX = 5.47f;
  static constexpr float kMinZ = -13.38f, kMaxZ = 5.89f;
  static constexpr float kRestFieldOfView = 60.0f;
  static constexpr float kFocusFieldOfView = 35.0f;
  static constexpr float kFocusSeconds = 2.5f;

  // The drag source. When unset at enable, the HUD's gesture panel is used if one is installed.
  eng::Ref<PanZoom> panZoom;
  float SpeedValue = 60.0f;
  // The rig that slides.
  eng::Ref<eng::Transform> parentTransform;
  glm::vec2 initPos{0.0f};
  glm::vec2 currentPos{0.0f};
  glm::vec3 defaultPos{0.0f};
  glm::vec3 defaultPosOriginal{0.0f};
  float fovTemp = kRestFieldOfView;
  eng::Ref<eng::Camera> outerCam;
  glm::vec3 finalPos{0.0f};

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void LateUpdate() override;

  // Follow (or stop following) the drags of `source`; nothing for none.
  void Register(PanZoom* source);
  void Deregister(PanZoom* source);
  // Changes the drag source, moving the subscription when the component is enabled.
  void SetPanZoom(PanZoom* source);

  void OnBeginDrag(PanZoom::PanZoomData panZoomData);
  void OnDrag(PanZoom::PanZoomData panZoomData);
  void OnEndDrag(PanZoom::PanZoomData panZoomData);

  // Focus on the part of `element` now being built; nothing without a 3D view or a target.
  void SetTarget(ElementViewBaseController& element);
  // Focus on a point (a character that just arrived outside).
  void SetTarget(const glm::vec3& position);
  // Back to rest: the goal only, or at once.
  void SetCameraPreviousPos();
  void SetCameraPreviousPosInstant();
  // x and z clamped to the rectangle; y replaced by the rig's current height.
  glm::vec3 GetCameraClampPos(const glm::vec3& position) const;
  static float ClampAngle(float angle, float from, float to);

 private:
  float RigHeight() const;
  static glm::vec2 PanPositionOf(const glm::vec3& rig) { return {rig.z, -rig.x}; }
};
