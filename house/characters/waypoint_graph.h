#pragma once
// The walkable network of the house: waypoints joined by edges along which a character may walk in a
// straight line. Edges are authored so that none crosses a wall: rooms connect only through the waypoints
// placed in their doorways. A character goes from the waypoint nearest to it to the one nearest to its
// goal by the shortest chain of edges.
#include <cstddef>
#include <glm/vec3.hpp>
#include <utility>
#include <vector>

class WaypointGraph {
 public:
  // Returns the new waypoint's index.
  int AddPoint(const glm::vec3& position);
  // Both ways; an index out of range is logged and ignored.
  void Connect(int a, int b);
  // Joins every pair of the given waypoints: the points of one convex room plus its doorway waypoints,
  // between which any straight line stays inside the room.
  void ConnectAll(const std::vector<int>& points);

  std::size_t PointCount() const { return points_.size(); }
  const glm::vec3& Point(int i) const { return points_[static_cast<std::size_t>(i)]; }
  bool Connected(int a, int b) const;
  // The waypoint closest to `position` on the ground (x, z); -1 for an empty graph.
  int Nearest(const glm::vec3& position) const;
  // Waypoint indices from `from` to `to`, both included; empty when they are not connected.
  std::vector<int> ShortestPath(int from, int to) const;

 private:
  std::vector<glm::vec3> points_;
  std::vector<std::vector<std::pair<int, float>>> edges_;
};
