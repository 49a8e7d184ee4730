#pragma once
// The flight of a room's camera to the part being built. During a flight the camera hangs under the part's
// camera position, eases to it (2 x frame time) and turns to look at the target (3 x frame time); without a
// target it is back under this rig and eases to its resting local position (4 x frame time). A target that
// goes away mid-flight ends the flight.
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class InnerViewDirection;
class BaseElementView;

class ScrollCamera final : public eng::Component {
  DW_COMPONENT(ScrollCamera)

 public:
  // What the camera looks at; empty when free.
  eng::Ref<eng::Transform> targetTransform;
  // Where the camera goes.
  eng::Ref<eng::Transform> targetPositionTransform;
  // The same room's orbit controller.
  eng::Ref<InnerViewDirection> rotationTransform;
  // The room camera, taken from the orbit controller when the component starts.
  eng::Ref<eng::Transform> cameraTransform;

  void Start() override;
  void Update() override;

  // The target is dropped and the camera comes back under this rig, keeping its world placement.
  void RemoveTarget();
  // The camera goes under targetPositionTransform, keeping its world placement.
  void SwitchCameraParent();
  // A flight to look at `target` from `position`: the widest zoom, then the camera moves under the
  // position. Refused (false, nothing changes) unless both exist: a flight without a position would carry
  // the camera to the scene root.
  bool StartFlight(eng::Transform* target, eng::Transform* position);
  // The same for the part of `view` that builds at `ratio` (units made / MaxLimit).
  bool StartFlight(BaseElementView& view, float ratio);

 private:
  eng::Transform* Camera();
  bool flying_ = false;
};
