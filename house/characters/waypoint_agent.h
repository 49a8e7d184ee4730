#pragma once
// The navigation agent of a wandering character: given a destination it walks there at a constant
// speed over the house's waypoint graph (to the waypoint nearest to it, along the graph's edges, then
// from the waypoint nearest to the goal to the goal itself). Without a graph it walks straight; when the
// goal is not connected to where it stands it stays put and reports that it has arrived.
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "house/characters/waypoint_graph.h"
#include "platform/scene/component.h"

class WaypointAgent : public eng::Component {
  DW_COMPONENT(WaypointAgent)

 public:
  std::shared_ptr<const WaypointGraph> graph;
  // Metres per second of scaled time.
  float speed = 1.5f;

  void SetDestination(const glm::vec3& destination);
  const glm::vec3& GetDestination() const { return destination_; }
  // Ground distance still to walk along the path; 0 once there.
  float RemainingDistance() const;
  // The corners still ahead, the last being the destination.
  const std::vector<glm::vec3>& Corners() const { return corners_; }

  void Update() override;

 private:
  glm::vec3 destination_{0.0f};
  std::vector<glm::vec3> corners_;
};
