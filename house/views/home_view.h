#pragma once
// The 3D root of one home: it gathers the room views below it and the points where the wandering
// characters stand, outside (the Exterior room's points) and inside (every other room's, room by room).
#include <glm/vec3.hpp>

#include <vector>

#include "house/data/house_ids.h"
#include "house/views/room_view.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class HomeView final : public eng::Component {
  DW_COMPONENT(HomeView)

 public:
  HomeID homeID = HomeID::Home_1;
  // Run time, filled by Init.
  std::vector<eng::Ref<RoomView>> roomViews;
  std::vector<glm::vec3> navMeshPointsForInterior;
  std::vector<glm::vec3> navMeshPointsForExterior;

  virtual void Init();
};
