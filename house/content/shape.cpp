/*
 * Collects primitive meshes into one set of vertex arrays and one index list, which becomes a
 * single mesh. The primitive methods generate a temporary mesh and hand it to Add, which places it
 * and appends its data. Position, normal, UV and colour share one index, so the four arrays must
 * grow together. Calls chain, and their order matters for mirroring, which affects only what has
 * been added so far.
 */
#include "house/content/shape.h"

#include <glm/geometric.hpp>

#include <utility>

#include "platform/render/bounds.h"
#include "platform/render/math_util.h"
#include "platform/render/mesh_builder.h"

glm::vec4 Rgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          1.0f};
}

// Rotates the mesh about its own origin first, then moves it to `position`.
Shape& Shape::Add(const eng::Mesh& mesh, const glm::vec3& position, const glm::vec3& euler) {
  const glm::quat rotation = eng::EulerToQuat(euler);
  // Taken before anything is appended: with 24 vertices already held, the new mesh's index 3
  // becomes 27.
  const int first = static_cast<int>(vertices_.size());
  const auto& vertices = mesh.GetVertices();
  const auto& normals = mesh.GetNormals();
  const auto& uvs = mesh.GetUVs();
  for (int i = 0; i < mesh.VertexCount(); ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    vertices_.push_back(position + rotation * vertices[k]);
    // A mesh without enough normals or UVs gets an upward normal and a zero UV, which keeps the
    // arrays equally long.
    normals_.push_back(k < normals.size() ? rotation * normals[k] : glm::vec3(0, 1, 0));
    uvs_.push_back(k < uvs.size() ? uvs[k] : glm::vec2(0.0f));
    colors_.push_back(mesh.GetColor(i));
  }
  for (int index : mesh.GetTriangles()) triangles_.push_back(first + index);
  return *this;
}

Shape& Shape::Box(const glm::vec3& size, const glm::vec3& centre, const glm::vec4& color,
                  const glm::vec3& euler) {
  return Add(*eng::MakeBox(size, glm::ivec3(1), color), centre, euler);
}

Shape& Shape::Cylinder(float radius, float height, const glm::vec3& centre, const glm::vec4& color,
                       const glm::vec3& euler, int segments) {
  return Add(*eng::MakeCylinder(radius, height, segments, 1, true, color), centre, euler);
}

Shape& Shape::Disc(float radius, const glm::vec3& centre, const glm::vec4& color, int segments) {
  return Add(*eng::MakeDisc(radius, segments, 1, color), centre);
}

Shape& Shape::Sphere(float radius, const glm::vec3& centre, const glm::vec4& color) {
  return Add(*eng::MakeSphere(radius, 12, 8, color), centre);
}

Shape& Shape::Revolved(const std::vector<glm::vec2>& profile, const glm::vec3& base, const glm::vec4& color,
                       int segments) {
  return Add(*eng::MakeRevolved(profile, segments, eng::RevolveAxis::Y, true, color), base);
}

Shape& Shape::MirrorX() {
  for (glm::vec3& v : vertices_) v.x = -v.x;
  for (glm::vec3& n : normals_) n.x = -n.x;
  // Negating x turns each triangle inside out; swapping two corners, (0, 1, 2) to (0, 2, 1),
  // restores its facing.
  for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) std::swap(triangles_[i + 1], triangles_[i + 2]);
  return *this;
}

glm::vec3 Shape::Centre() const {
  if (vertices_.empty()) return glm::vec3(0.0f);
  // The box starts at the first vertex, not at the origin, which would otherwise be pulled into
  // the bounds of a shape standing away from it.
  eng::Bounds box(vertices_.front(), glm::vec3(0.0f));
  for (const glm::vec3& v : vertices_) box.Encapsulate(v);
  return box.center;
}

// Measured on the bounding box, not on the vertices' own distances; an empty shape gives 0.
float Shape::Radius() const {
  if (vertices_.empty()) return 0.0f;
  eng::Bounds box(vertices_.front(), glm::vec3(0.0f));
  for (const glm::vec3& v : vertices_) box.Encapsulate(v);
  return glm::length(box.extents);
}

std::shared_ptr<eng::Mesh> Shape::Build(std::string name) const {
  auto mesh = std::make_shared<eng::Mesh>(std::move(name));
  mesh->SetVertices(vertices_);
  mesh->SetNormals(normals_);
  mesh->SetUVs(uvs_);
  mesh->SetColors(colors_);
  mesh->SetTriangles(triangles_);
  return mesh;
}
