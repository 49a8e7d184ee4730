#pragma once
// The carpet's start view: the top-down camera opens wide (orthographic size 8.85), zooms in to 4
// over 1.5 s after half a second, and follows the brush it sits on. The brush's look is hidden
// until the zoom has ended.
#include <glm/vec3.hpp>

#include "chores/host/cam_effect.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

class camCarpet : public eng::Component {
  DW_COMPONENT(camCarpet)

 public:
  static constexpr float kStartSize = camEffect::kStartSize;
  static constexpr float kEndSize = 4.0f;
  static constexpr float kFollowSpeed = 7.0f;

  eng::Ref<eng::Camera> cam;
  eng::Ref<eng::Renderer> myRend;
  glm::vec3 offsetDistance{0.0f};
  glm::vec3 initIronPos{0.0f};
  eng::Ref<eng::Transform> trans;
  eng::Ref<eng::Transform> camTrans;
  glm::vec3 dest{0.0f};

  void OnEnable() override;
  void Update() override;
};
