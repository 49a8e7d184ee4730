#pragma once
// The ground plane under the house. Its grass texture is tiled coarsely when the whole house is in view
// and finely inside a room, where the camera is close.
//   gm->hooks.groundAsHomeView = [g] { if (g) g->DisplayAsHomeView(); };   (g: a Ref to this component)
//   gm->hooks.groundAsRoomView = [g] { if (g) g->DisplayAsRoomView(); };
#include <glm/vec2.hpp>
#include <memory>

#include "platform/render/material.h"
#include "platform/scene/component.h"

class PlaneGrassController : public eng::Component {
  DW_COMPONENT(PlaneGrassController)

 public:
  // The plane's own material copy, taken on creation (so the tiling never leaks into a shared asset).
  std::shared_ptr<eng::Material> material;
  glm::vec2 roomViewScale{8.0f, 8.0f};
  glm::vec2 homeViewScale{3.0f, 3.0f};

  void Awake() override;
  void DisplayAsRoomView();
  void DisplayAsHomeView();
};
