#pragma once
// A mesh asset: vertex positions with optional normals, texture coordinates and vertex colours
// (linear RGBA 0..1), and one or more index lists (submeshes) of triangles. Meshes are shared by
// std::shared_ptr; MeshFilter::GetMesh() gives an object its own copy before it is written.
//
// Winding: a triangle (a, b, c) faces the side that cross(b - a, c - a) points to (clockwise seen
// from the front in this left-handed frame). Ray casts against mesh colliders and back-face
// culling both use that side.
//
// Every change bumps Version(); vertex or index changes also bump GeometryVersion() (colliders
// rebuild only on those). Id() is unique per mesh object for the lifetime of the process, so a
// renderer can key its uploaded buffers by (Id, Version) without fear of reused addresses.
// Setters validate: a list whose length does not fit, or an index out of range, is logged and
// the old data kept.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/bounds.h"

namespace eng {

class Mesh {
 public:
  Mesh();
  explicit Mesh(std::string name);
  // A copy has its own Id and starts its own version count.
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh& other);

  std::string name;

  std::uint64_t Id() const { return id_; }
  std::uint64_t Version() const { return version_; }
  std::uint64_t GeometryVersion() const { return geometryVersion_; }

  int VertexCount() const { return static_cast<int>(vertices_.size()); }
  const std::vector<glm::vec3>& GetVertices() const { return vertices_; }
  // Refused when the triangles refer to vertices past the new count (clear or re-index first).
  void SetVertices(std::vector<glm::vec3> vertices);

  // Empty, or one entry per vertex.
  const std::vector<glm::vec3>& GetNormals() const { return normals_; }
  void SetNormals(std::vector<glm::vec3> normals);
  const std::vector<glm::vec2>& GetUVs() const { return uvs_; }
  void SetUVs(std::vector<glm::vec2> uvs);
  const std::vector<glm::vec4>& GetColors() const { return colors_; }
  void SetColors(std::vector<glm::vec4> colors);
  // The colour of vertex i (white when the mesh has no colours).
  glm::vec4 GetColor(int i) const;

  int SubMeshCount() const { return static_cast<int>(submeshes_.size()); }
  // Grows with empty submeshes or drops the last ones.
  void SetSubMeshCount(int count);
  const std::vector<int>& GetTriangles(int submesh) const;
  // Every submesh's indices, in order.
  std::vector<int> GetTriangles() const;
  int TriangleCount() const;
  // Replaces one submesh (growing the count when submesh == SubMeshCount()).
  void SetTriangles(std::vector<int> indices, int submesh);
  // Replaces everything with a single submesh.
  void SetTriangles(std::vector<int> indices);

  // Recomputed on every vertex change; SetBounds overrides until the next one.
  const Bounds& GetBounds() const { return bounds_; }
  void SetBounds(const Bounds& b);
  void RecalculateBounds();
  // Area-weighted smooth normals from the triangles.
  void RecalculateNormals();
  void Clear();

  // For code that edits through the setters' vectors elsewhere and only needs to flag a change.
  void MarkModified(bool geometry = false);

 private:
  void Touch(bool geometry);
  int MaxIndex() const;

  std::uint64_t id_;
  std::uint64_t version_ = 1;
  std::uint64_t geometryVersion_ = 1;
  std::vector<glm::vec3> vertices_;
  std::vector<glm::vec3> normals_;
  std::vector<glm::vec2> uvs_;
  std::vector<glm::vec4> colors_;
  std::vector<std::vector<int>> submeshes_{1};
  Bounds bounds_;
};

}  // namespace eng
