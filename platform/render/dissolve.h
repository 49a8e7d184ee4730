#pragma once
// The dissolve look: a surface revealed from a start point toward an end point.
//
// Properties (names in shader_properties.h) of a material using ShaderName::kDissolve:
//   "_Cutoff"             float, the revealed share: 0 shows nothing, 1 (or more) shows everything
//   "_DissolveStart"      vector (x, y, z, 0): where the reveal begins
//   "_DissolveEnd"        vector (x, y, z, 0): where it ends
//   "_DissolveBand"       float, width of the glowing edge band, as a share of start->end
//   "_DissolveBandColor"  colour of that band
//   "_DissolveScale"      float, raggedness of the front (0: a clean straight front)
//   "_DissolveWorldSpace" float, 0: start and end are in the object's own space (default), 1: world
//
// For a point p (object or world space as chosen), t = projection of p onto start->end, 0 at the
// start and 1 at the end; the front moves to t' = t + (Noise(p) - 0.5) * band * scale.
//   cutoff >= 1            visible
//   t' >= cutoff           hidden
//   t' >= cutoff - band    the band colour
//   otherwise              the surface's own colour
// The GL shader implements exactly this; the functions below let headless tests check it.
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace eng::Dissolve {

inline constexpr float kDefaultCutoff = 1.0f;
inline constexpr float kDefaultBand = 0.01f;
inline constexpr float kDefaultScale = 1.0f;
inline const glm::vec4 kDefaultStart{0.0f, 0.0f, 0.0f, 0.0f};
inline const glm::vec4 kDefaultEnd{0.0f, 1.0f, 0.0f, 0.0f};
inline const glm::vec4 kDefaultBandColor{1.0f, 0.6f, 0.2f, 1.0f};

enum class Coverage { Hidden, Band, Visible };

// Position of p along start -> end (0 at start, 1 at end); 0 when start == end.
inline float Along(const glm::vec3& p, const glm::vec3& start, const glm::vec3& end) {
  const glm::vec3 axis = end - start;
  const float len2 = glm::dot(axis, axis);
  return len2 > 0.0f ? glm::dot(p - start, axis) / len2 : 0.0f;
}

// Value noise in [0, 1) on a 0.1-unit lattice; the shader uses the same formula.
inline float Noise(const glm::vec3& p) {
  const glm::vec3 cell(std::floor(p.x * 10.0f), std::floor(p.y * 10.0f), std::floor(p.z * 10.0f));
  const float s = std::sin(glm::dot(cell, glm::vec3(12.9898f, 78.233f, 37.719f))) * 43758.5453f;
  return s - std::floor(s);
}

inline Coverage Evaluate(const glm::vec3& p, const glm::vec3& start, const glm::vec3& end, float cutoff,
                         float band, float scale) {
  if (cutoff >= 1.0f) return Coverage::Visible;
  const float t = Along(p, start, end) + (Noise(p) - 0.5f) * band * scale;
  if (t >= cutoff) return Coverage::Hidden;
  if (t >= cutoff - band) return Coverage::Band;
  return Coverage::Visible;
}

}  // namespace eng::Dissolve
