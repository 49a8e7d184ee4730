#pragma once
// Small placement and camera aids that scenes attach to objects.
#include <memory>

#include <glm/vec3.hpp>

#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

namespace eng {
class Camera;
class Material;
}  // namespace eng

// One second after its start, moves `wind` to the world point that `particleCamera` sees at the
// screen point where `targetCamera` shows `target` (at the same depth), once; so particles drawn
// by one camera blow towards something another camera shows.
class WindZoneTargetSetUp : public eng::Component {
  DW_COMPONENT(WindZoneTargetSetUp)

 public:
  eng::Ref<eng::Transform> target;
  eng::Ref<eng::Camera> targetCamera;
  eng::Ref<eng::Camera> particleCamera;
  eng::Ref<eng::Transform> wind;

  void Start() override;

 private:
  eng::Routine PlaceWind();
};

// SetView() turns the object to look at the scene object named "3DCamera", kept in `mainCam`.
class LookAtCamera : public eng::Component {
  DW_COMPONENT(LookAtCamera)

 public:
  eng::Ref<eng::Transform> mainCam;

  void SetView();
};

// Holds the angles authored for the object; no behaviour.
class DoNotRotate : public eng::Component {
  DW_COMPONENT(DoNotRotate)

 public:
  glm::vec3 OriginalEulerAngles{0.0f};
};

// The outline pass of a camera, switched off: it takes its camera at the start and leaves the
// picture as the camera drew it. `Post_Outline` is the outline material the scenes assign.
class PostEffect : public eng::Component {
  DW_COMPONENT(PostEffect)

 public:
  eng::Ref<eng::Camera> AttachedCamera;
  std::shared_ptr<eng::Material> Post_Outline;

  void Start() override;
};
