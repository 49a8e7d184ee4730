/*
 * Stores waypoints and two-way edges by index and finds the shortest chain between two of them.
 * Lengths are measured on the ground, so height differences cost nothing. AddPoint grows the
 * points and the edge lists together, which lets one index serve both.
 */
#include "house/characters/waypoint_graph.h"

#include <algorithm>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <limits>
#include <queue>

#include "platform/log/log.h"

namespace {

float GroundDistance(const glm::vec3& a, const glm::vec3& b) {
  return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

}  // namespace

int WaypointGraph::AddPoint(const glm::vec3& position) {
  points_.push_back(position);
  edges_.emplace_back();
  return static_cast<int>(points_.size()) - 1;
}

void WaypointGraph::Connect(int a, int b) {
  const int n = static_cast<int>(points_.size());
  if (a < 0 || b < 0 || a >= n || b >= n || a == b) {
    eng::Log::Error("WaypointGraph: cannot connect {0} and {1} ({2} waypoints)", a, b, n);
    return;
  }
  // A repeated pair is dropped quietly, so rooms sharing two doorway waypoints may both pass them
  // to ConnectAll.
  if (Connected(a, b)) return;
  const float d = GroundDistance(points_[static_cast<std::size_t>(a)], points_[static_cast<std::size_t>(b)]);
  edges_[static_cast<std::size_t>(a)].emplace_back(b, d);
  edges_[static_cast<std::size_t>(b)].emplace_back(a, d);
}

void WaypointGraph::ConnectAll(const std::vector<int>& points) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    for (std::size_t j = i + 1; j < points.size(); ++j) Connect(points[i], points[j]);
  }
}

bool WaypointGraph::Connected(int a, int b) const {
  if (a < 0 || a >= static_cast<int>(edges_.size())) return false;
  const auto& list = edges_[static_cast<std::size_t>(a)];
  return std::any_of(list.begin(), list.end(), [b](const auto& e) { return e.first == b; });
}

int WaypointGraph::Nearest(const glm::vec3& position) const {
  int best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const float d = GroundDistance(points_[i], position);
    // The strict comparison makes the lowest index win when two waypoints are equally near.
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

// Dijkstra's search: cost holds the best length found so far and previous the waypoint it was
// reached from.
std::vector<int> WaypointGraph::ShortestPath(int from, int to) const {
  const int n = static_cast<int>(points_.size());
  if (from < 0 || to < 0 || from >= n || to >= n) return {};
  std::vector<float> cost(static_cast<std::size_t>(n), std::numeric_limits<float>::max());
  std::vector<int> previous(static_cast<std::size_t>(n), -1);
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  cost[static_cast<std::size_t>(from)] = 0.0f;
  open.emplace(0.0f, from);
  while (!open.empty()) {
    const auto [c, i] = open.top();
    open.pop();
    // An improved waypoint is pushed again instead of being changed in the queue. If one is
    // reached at cost 5 and then at 4, both entries exist, and the later one with 5 is skipped
    // here.
    if (c > cost[static_cast<std::size_t>(i)]) continue;
    // Edge lengths are not negative, so the first time the goal comes off the queue its cost is
    // final.
    if (i == to) break;
    for (const auto& [j, d] : edges_[static_cast<std::size_t>(i)]) {
      if (c + d < cost[static_cast<std::size_t>(j)]) {
        cost[static_cast<std::size_t>(j)] = c + d;
        previous[static_cast<std::size_t>(j)] = i;
        open.emplace(c + d, j);
      }
    }
  }
  if (from != to && previous[static_cast<std::size_t>(to)] < 0) return {};
  std::vector<int> path;
  // The chain is followed back from the goal and then reversed. When from equals to, the path is
  // that single index.
  for (int i = to; i >= 0; i = i == from ? -1 : previous[static_cast<std::size_t>(i)]) path.push_back(i);
  std::reverse(path.begin(), path.end());
  return path;
}
