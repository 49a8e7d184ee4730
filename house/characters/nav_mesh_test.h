#pragma once
// A helper for trying out the walkable network: FollowMe sends the agent to this object's ground
// position at the agent's own height.
#include "house/characters/waypoint_agent.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class NavMeshTest : public eng::Component {
  DW_COMPONENT(NavMeshTest)

 public:
  eng::Ref<WaypointAgent> navMeshAgent;

  void FollowMe();
};
