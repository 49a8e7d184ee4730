/*
 * Turns a destination into a list of corners and walks the object along them, a bit each frame.
 * SetDestination replaces the whole list, Update takes corners off its front, and
 * RemainingDistance adds up what is left. An empty list therefore means arrived, and also that no
 * way was found.
 */
#include "house/characters/waypoint_agent.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "platform/log/log.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"

namespace {

glm::vec2 Ground(const glm::vec3& v) { return {v.x, v.z}; }

}  // namespace

void WaypointAgent::SetDestination(const glm::vec3& destination) {
  destination_ = destination;
  corners_.clear();
  const glm::vec3 here = GetTransform()->GetPosition();
  if (!graph || graph->PointCount() == 0) {
    corners_.push_back(destination);
    return;
  }
  const int from = graph->Nearest(here);
  const int to = graph->Nearest(destination);
  const std::vector<int> path = graph->ShortestPath(from, to);
  if (path.empty()) {
    eng::Log::Warning("WaypointAgent {0}: no way from waypoint {1} to {2}; staying", GetName(), from, to);
    return;
  }
  for (int i : path) corners_.push_back(graph->Point(i));
  corners_.push_back(destination);
}

float WaypointAgent::RemainingDistance() const {
  if (corners_.empty()) return 0.0f;
  glm::vec2 at = Ground(GetTransform()->GetPosition());
  float total = 0.0f;
  for (const glm::vec3& c : corners_) {
    total += glm::distance(at, Ground(c));
    at = Ground(c);
  }
  return total;
}

void WaypointAgent::Update() {
  eng::Transform* t = GetTransform();
  float step = speed * eng::Time::DeltaTime();
  while (!corners_.empty() && step > 0.0f) {
    glm::vec3 here = t->GetPosition();
    const glm::vec2 to = Ground(corners_.front()) - Ground(here);
    const float length = glm::length(to);
    // A step may pass several corners. With 0.15 to go and a corner 0.1 away, the character lands
    // on it and spends the other 0.05 towards the next, so its speed does not drop at corners.
    if (length <= step) {
      // The character keeps its own height: corners only steer it on the ground.
      t->SetPosition({corners_.front().x, here.y, corners_.front().z});
      corners_.erase(corners_.begin());
      step -= length;
      continue;
    }
    // The length is greater than step here, and step is above zero, so the division cannot be by
    // zero.
    const glm::vec2 move = to / length * step;
    here.x += move.x;
    here.z += move.y;
    t->SetPosition(here);
    t->LookAt(here + glm::vec3(to.x, 0.0f, to.y));
    step = 0.0f;
  }
}
