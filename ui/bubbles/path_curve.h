#pragma once
// An authored flight path: control points in the path object's local space, joined by a Catmull-Rom
// curve through every point. The curve is sampled into a polyline with its cumulative lengths, so a
// follower can ask for the point and the heading at a travelled distance in constant steps. The answers
// use the object's transform as it is now, and do not depend on whether the object is active (a bubble
// sharing a path keeps flying after another bubble's end deactivated it).
//
//   auto* path = go->AddComponent<PathCurve>();
//   path->SetPoints({{-8, 4, 0}, {0, 6, 0}, {8, 4, 0}});
//   glm::vec3 p = path->GetPointAtDistance(3.0f, EndOfPathMode::Stop);
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/scene/component.h"

// What a distance past either end means.
enum class EndOfPathMode { Loop = 0, Reverse = 1, Stop = 2 };

class PathCurve : public eng::Component {
  DW_COMPONENT(PathCurve)

 public:
  // Polyline samples between two control points.
  static constexpr int kSamplesPerSegment = 16;

  // Replaces the control points (local space) and rebuilds the length table. Fewer than two points
  // make a path of length 0 that answers its one point (or the object's position).
  void SetPoints(std::vector<glm::vec3> localPoints);
  const std::vector<glm::vec3>& Points() const { return points_; }

  // Arc length in local units.
  float Length() const { return length_; }
  // World position at `distance` along the curve.
  glm::vec3 GetPointAtDistance(float distance, EndOfPathMode mode) const;
  // World rotation looking along the curve at `distance` (up: world Y).
  glm::quat GetRotationAtDistance(float distance, EndOfPathMode mode) const;

 private:
  // Local position and tangent at a distance already mapped onto [0, length].
  glm::vec3 LocalPointAt(float d) const;
  glm::vec3 LocalTangentAt(float d) const;
  float MapDistance(float distance, EndOfPathMode mode) const;
  // The sample segment holding `d` and the fraction within it.
  int SegmentAt(float d, float& t) const;

  std::vector<glm::vec3> points_;
  std::vector<glm::vec3> samples_;
  std::vector<float> cumulative_;  // cumulative_[i]: length from samples_[0] to samples_[i]
  float length_ = 0.0f;
};
