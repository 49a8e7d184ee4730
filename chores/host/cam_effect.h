#pragma once
// A chore's start view. When enabled, the camera opens wide (orthographic size 8.85) and, after half
// a second, zooms to ToFOV over 1.5 s; the renderers given (every renderer under the object when none
// are) stay hidden until the zoom has ended. Every frame the camera moves toward the object, keeping
// the offset it had on enable, at 4 units a second, so the view follows whatever carries it.
//
// The games collect these from under their view into ChoreAbstractClass::camMoves; the ironing and
// carpet games enable them, the others leave them as authored.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

class camEffect : public eng::Component {
  DW_COMPONENT(camEffect)

 public:
  static constexpr float kStartSize = 8.85f;
  static constexpr float kZoomDelay = 0.5f;
  static constexpr float kZoomSeconds = 1.5f;
  static constexpr float kFollowSpeed = 4.0f;

  eng::Ref<eng::Camera> cam;
  glm::vec3 offsetDistance{0.0f};
  glm::vec3 initIronPos{0.0f};
  eng::Ref<eng::Transform> trans;
  eng::Ref<eng::Transform> camTrans;
  glm::vec3 dest{0.0f};
  // The orthographic size at the end of the zoom.
  float ToFOV = 5.0f;
  std::vector<eng::Ref<eng::Renderer>> renderers;

  void OnEnable() override;
  void Update() override;
};

// The zoom every start view shares: `cam`'s orthographic size is set to `from` at once, and after
// kZoomDelay a linear tween takes it from exactly `from` to `to` over kZoomSeconds (linked to `owner`,
// so it ends with it); `done` runs when the zoom has ended. Any tween still linked to `owner` (an
// earlier zoom of the same view) is ended first, without its `done`.
void StartViewZoom(const eng::Ref<eng::Camera>& cam, float from, float to, const eng::Component* owner,
                   std::function<void()> done);
// One follow step: the camera moves toward `target` by at most speed x frame time; returns `target`.
glm::vec3 StartViewFollow(eng::Transform& camTrans, const glm::vec3& target, float speed);
