#pragma once
// A click target in the 3D world: a component on an object with a collider. A press and release on
// the object (the camera's ray through the pointer hitting its collider both times) raises onClick.
//
//   auto* button = crate->AddComponent<WorldUI::WorldUIButton>();   // crate has a BoxCollider
//   button->onClick.AddListener([] { OpenCrate(); });
//   button->SetIntractable(false);   // switches the collider off: no clicks until set back
//
// A click is a UI-style event: when the UI input lock holds at any time from the press to the release
// it is dropped, as every button's is. UI lying over the object takes the press (see EventSystem).
#include "platform/scene/component.h"
#include "platform/ui/event_list.h"
#include "platform/ui/world_raycaster.h"

namespace eng {
class Collider;
}

namespace WorldUI {

class WorldUIButton : public eng::Component, public eng::IPointer3DHandler {
  DW_COMPONENT(WorldUIButton)

 public:
  eng::EventList<> onClick;

  // Whether the object's collider is enabled (false without a collider).
  bool Intractable() const;
  void SetIntractable(bool value);

  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUpAsButton() override;

 private:
  eng::Collider* FindCollider() const;

  bool pressAccepted_ = false;
};

}  // namespace WorldUI
