/*
 * Samples the curve once, in SetPoints, and answers every query from that polyline. A query maps
 * its distance into 0 to length_, finds the segment by binary search, interpolates there and only
 * then applies the object's transform. samples_ and cumulative_ share their indices, so they must
 * be rebuilt together. Distances are local units, so scaling the object changes the world distance
 * covered.
 */
#include "ui/bubbles/path_curve.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/transform.h"

namespace {

// At t = 0 this gives p1 and at t = 1 it gives p2; p0 and p3 only shape the tangents, which are
// (p2 - p0) / 2 at p1 and (p3 - p1) / 2 at p2.
glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                     float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

}  // namespace

void PathCurve::SetPoints(std::vector<glm::vec3> localPoints) {
  points_ = std::move(localPoints);
  samples_.clear();
  cumulative_.clear();
  length_ = 0.0f;
  if (points_.empty()) return;
  const int n = static_cast<int>(points_.size());
  samples_.push_back(points_[0]);
  for (int i = 0; i + 1 < n; ++i) {
    // The end points are repeated as their own neighbours, so the curve starts and ends on them.
    const glm::vec3& p0 = points_[std::max(i - 1, 0)];
    const glm::vec3& p1 = points_[i];
    const glm::vec3& p2 = points_[i + 1];
    const glm::vec3& p3 = points_[std::min(i + 2, n - 1)];
    // Starts at 1 because the segment's first point is already the last sample stored. Five
    // control points give 1 + 4 * 16 = 65 samples.
    for (int s = 1; s <= kSamplesPerSegment; ++s) {
      samples_.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(s) / kSamplesPerSegment));
    }
  }
  cumulative_.reserve(samples_.size());
  cumulative_.push_back(0.0f);
  for (std::size_t i = 1; i < samples_.size(); ++i) {
    length_ += glm::length(samples_[i] - samples_[i - 1]);
    cumulative_.push_back(length_);
  }
}

float PathCurve::MapDistance(float distance, EndOfPathMode mode) const {
  // Covers empty and one-point paths and keeps a zero divisor from fmod; NaN and infinity land on
  // the start.
  if (length_ <= 0.0f || !std::isfinite(distance)) return 0.0f;
  switch (mode) {
    case EndOfPathMode::Loop: {
      // fmod keeps the sign of the distance: with length 10, -3 stays -3 and is moved to 7.
      float d = std::fmod(distance, length_);
      return d < 0.0f ? d + length_ : d;
    }
    case EndOfPathMode::Reverse: {
      // A round trip is two lengths: with length 10, 13 folds back to 7 and 20 to 0. Negative
      // distances mirror positive ones.
      float d = std::fmod(std::fabs(distance), 2.0f * length_);
      return d > length_ ? 2.0f * length_ - d : d;
    }
    case EndOfPathMode::Stop:
    default:
      return std::clamp(distance, 0.0f, length_);
  }
}

int PathCurve::SegmentAt(float d, float& t) const {
  // The first sample whose cumulative length is at or past d ends the segment.
  auto it = std::lower_bound(cumulative_.begin(), cumulative_.end(), d);
  int hi = static_cast<int>(it - cumulative_.begin());
  // A d of 0 finds index 0, which has no sample before it, so the segment is raised to end at 1.
  // This needs at least two samples, which both callers check first.
  hi = std::clamp(hi, 1, static_cast<int>(cumulative_.size()) - 1);
  const int lo = hi - 1;
  const float span = cumulative_[hi] - cumulative_[lo];
  // Coinciding samples give a zero span, which must not be divided by.
  t = span > 0.0f ? (d - cumulative_[lo]) / span : 0.0f;
  return lo;
}

glm::vec3 PathCurve::LocalPointAt(float d) const {
  if (samples_.empty()) return glm::vec3(0.0f);
  if (samples_.size() == 1) return samples_[0];
  float t = 0.0f;
  const int lo = SegmentAt(d, t);
  return samples_[lo] + (samples_[lo + 1] - samples_[lo]) * t;
}

glm::vec3 PathCurve::LocalTangentAt(float d) const {
  if (samples_.size() < 2) return glm::vec3(1.0f, 0.0f, 0.0f);
  float t = 0.0f;
  const int lo = SegmentAt(d, t);
  glm::vec3 dir = samples_[lo + 1] - samples_[lo];
  const float len = glm::length(dir);
  return len > 0.0f ? dir / len : glm::vec3(1.0f, 0.0f, 0.0f);
}

glm::vec3 PathCurve::GetPointAtDistance(float distance, EndOfPathMode mode) const {
  const glm::vec3 local = LocalPointAt(MapDistance(distance, mode));
  return GetTransform()->TransformPoint(local);
}

glm::quat PathCurve::GetRotationAtDistance(float distance, EndOfPathMode mode) const {
  const glm::vec3 forward =
      glm::normalize(GetTransform()->TransformDirection(LocalTangentAt(MapDistance(distance, mode))));
  glm::vec3 up(0.0f, 1.0f, 0.0f);
  // Within about 2.6 degrees of vertical, world Y is too nearly parallel to forward to define a
  // sideways axis, so Z takes its place.
  if (std::fabs(glm::dot(forward, up)) > 0.999f) up = glm::vec3(0.0f, 0.0f, 1.0f);
  // quatLookAtLH: +Z along forward, as the engine's transforms face.
  return glm::quatLookAtLH(forward, up);
}
