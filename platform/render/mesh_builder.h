#pragma once
// Procedural meshes for the authored scenes: every mesh comes with normals, texture coordinates
// and a vertex colour on every vertex, and faces outward (see mesh.h for the winding).
// Subdivisions add vertices inside faces: vertex-painted surfaces need them.
//
//   MakeBox        centred box, `segments` cells along x, y, z on each face (flat faces)
//   MakeCylinder   along +Y, centred; optional end caps
//   MakeDisc       in the XZ plane facing +Y, `rings` concentric rings of vertices
//   MakeSphere     a longitude / latitude sphere
//   MakeRevolved   a profile of (radius, height) points turned about an axis; order the profile
//                  from the bottom up for outward faces; caps close ends with a radius > 0
//   MakeExtruded   a flat cut-out: a simple polygon (either winding) in the XY plane given
//                  `depth` along Z, centred; front face toward -Z
//   MakePlane      in the XZ plane facing +Y;  MakeQuad  in the XY plane facing -Z
// Bad input (non-positive counts, fewer than 3 outline points, a self-crossing outline) is logged;
// the counts are raised to their minimum, and a polygon that cannot be cut gives an empty mesh.
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/mesh.h"

namespace eng {

enum class RevolveAxis { X, Y, Z };

std::shared_ptr<Mesh> MakeBox(const glm::vec3& size = glm::vec3(1.0f),
                              const glm::ivec3& segments = glm::ivec3(1),
                              const glm::vec4& color = glm::vec4(1.0f));
std::shared_ptr<Mesh> MakeCylinder(float radius = 0.5f, float height = 1.0f, int segments = 24,
                                   int heightSegments = 1, bool caps = true,
                                   const glm::vec4& color = glm::vec4(1.0f));
std::shared_ptr<Mesh> MakeDisc(float radius = 0.5f, int segments = 24, int rings = 1,
                               const glm::vec4& color = glm::vec4(1.0f));
std::shared_ptr<Mesh> MakeSphere(float radius = 0.5f, int longitude = 24, int latitude = 16,
                                 const glm::vec4& color = glm::vec4(1.0f));
std::shared_ptr<Mesh> MakeRevolved(const std::vector<glm::vec2>& profile, int segments = 24,
                                   RevolveAxis axis = RevolveAxis::Y, bool caps = true,
                                   const glm::vec4& color = glm::vec4(1.0f));
std::shared_ptr<Mesh> MakeExtruded(const std::vector<glm::vec2>& outline, float depth,
                                   const glm::vec4& color = glm::vec4(1.0f));
std::shared_ptr<Mesh> MakePlane(const glm::vec2& size = glm::vec2(10.0f),
                                const glm::ivec2& segments = glm::ivec2(1),
                                const glm::vec4& color = glm::vec4(1.0f));
std::shared_ptr<Mesh> MakeQuad(const glm::vec2& size = glm::vec2(1.0f),
                               const glm::vec4& color = glm::vec4(1.0f));

// Ear-clipping triangulation of a simple polygon; indices into `outline`, each triangle
// counter-clockwise in x-right / y-up. Empty when the polygon cannot be cut.
std::vector<int> TriangulatePolygon(const std::vector<glm::vec2>& outline);

}  // namespace eng
