/*
 * Holds mesh data and guards its consistency: setters check their input against the current
 * vertices or indices, replace one list and call Touch to advance the version counters. Vertices
 * must be set before the per-vertex lists and triangles, because those are checked against the
 * current vertex count. Refused input is logged and leaves the mesh as it was.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <atomic>

#include <glm/geometric.hpp>

#include "platform/log/log.h"

namespace eng {

namespace {
// Atomic, so meshes constructed on different threads still get distinct Ids.
std::atomic<std::uint64_t> gNextMeshId{1};
// Gives GetTriangles something with static lifetime to refer to when the submesh does not exist.
const std::vector<int> kNoTriangles;
}  // namespace

Mesh::Mesh() : id_(gNextMeshId++) {}
Mesh::Mesh(std::string n) : name(std::move(n)), id_(gNextMeshId++) {}

Mesh::Mesh(const Mesh& o)
    : name(o.name),
      id_(gNextMeshId++),
      vertices_(o.vertices_),
      normals_(o.normals_),
      uvs_(o.uvs_),
      colors_(o.colors_),
      submeshes_(o.submeshes_),
      bounds_(o.bounds_) {}

// The target keeps its Id and advances its own counters instead of copying the source's, so a
// cache keyed by Id and Version sees the new content as a change.
Mesh& Mesh::operator=(const Mesh& o) {
  if (this == &o) return *this;
  name = o.name;
  vertices_ = o.vertices_;
  normals_ = o.normals_;
  uvs_ = o.uvs_;
  colors_ = o.colors_;
  submeshes_ = o.submeshes_;
  bounds_ = o.bounds_;
  Touch(true);
  return *this;
}

void Mesh::Touch(bool geometry) {
  ++version_;
  if (geometry) ++geometryVersion_;
}

void Mesh::MarkModified(bool geometry) { Touch(geometry); }

int Mesh::MaxIndex() const {
  // -1 for a mesh without indices makes SetVertices need 0 vertices, so any count is accepted; a
  // highest index of 5 needs 6.
  int m = -1;
  for (const auto& s : submeshes_)
    for (int i : s) m = std::max(m, i);
  return m;
}

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
  const int needed = MaxIndex() + 1;
  if (static_cast<int>(vertices.size()) < needed) {
    Log::Error("Mesh \"{0}\": {1} vertices given but the triangles use {2}; vertices not changed", name,
               vertices.size(), needed);
    return;
  }
  // Must be compared before the move, which replaces the old count.
  const bool sameCount = vertices.size() == vertices_.size();
  vertices_ = std::move(vertices);
  // Per-vertex lists that no longer match are dropped rather than read out of range.
  if (!sameCount) {
    if (!normals_.empty()) normals_.clear();
    if (!uvs_.empty()) uvs_.clear();
    if (!colors_.empty()) colors_.clear();
  }
  // This calls Touch(false) itself, so one SetVertices raises the version by two and the geometry
  // version by one. Compare versions for equality, not by step.
  RecalculateBounds();
  Touch(true);
}

template <class T>
static bool FitsVertices(const std::string& mesh, const char* what, const std::vector<T>& list, int count) {
  // An empty list passes, which is how a caller removes normals, UVs or colours.
  if (list.empty() || static_cast<int>(list.size()) == count) return true;
  Log::Error("Mesh \"{0}\": {1} {2} given for {3} vertices; ignored", mesh, list.size(), what, count);
  return false;
}

void Mesh::SetNormals(std::vector<glm::vec3> normals) {
  if (!FitsVertices(name, "normals", normals, VertexCount())) return;
  normals_ = std::move(normals);
  Touch(false);
}

void Mesh::SetUVs(std::vector<glm::vec2> uvs) {
  if (!FitsVertices(name, "uvs", uvs, VertexCount())) return;
  uvs_ = std::move(uvs);
  Touch(false);
}

void Mesh::SetColors(std::vector<glm::vec4> colors) {
  if (!FitsVertices(name, "colours", colors, VertexCount())) return;
  colors_ = std::move(colors);
  Touch(false);
}

glm::vec4 Mesh::GetColor(int i) const {
  if (i < 0 || i >= static_cast<int>(colors_.size())) return glm::vec4(1.0f);
  return colors_[i];
}

void Mesh::SetSubMeshCount(int count) {
  // At least one submesh is kept, so index 0 stays valid.
  if (count < 1) count = 1;
  submeshes_.resize(count);
  Touch(true);
}

const std::vector<int>& Mesh::GetTriangles(int submesh) const {
  if (submesh < 0 || submesh >= SubMeshCount()) {
    Log::Error("Mesh \"{0}\": no submesh {1}", name, submesh);
    return kNoTriangles;
  }
  return submeshes_[submesh];
}

std::vector<int> Mesh::GetTriangles() const {
  std::vector<int> all;
  for (const auto& s : submeshes_) all.insert(all.end(), s.begin(), s.end());
  return all;
}

int Mesh::TriangleCount() const {
  std::size_t n = 0;
  for (const auto& s : submeshes_) n += s.size();
  // SetTriangles accepts only multiples of three, so dividing the sum loses nothing.
  return static_cast<int>(n / 3);
}

void Mesh::SetTriangles(std::vector<int> indices, int submesh) {
  // An index equal to the count is allowed here and appends a new submesh below.
  if (submesh < 0 || submesh > SubMeshCount()) {
    Log::Error("Mesh \"{0}\": submesh {1} is out of range; triangles ignored", name, submesh);
    return;
  }
  if (indices.size() % 3 != 0) {
    Log::Error("Mesh \"{0}\": {1} indices is not a whole number of triangles; ignored", name, indices.size());
    return;
  }
  // The whole list is checked before anything is stored, so a bad index at the end cannot leave
  // half an update.
  for (int i : indices) {
    if (i < 0 || i >= VertexCount()) {
      Log::Error("Mesh \"{0}\": index {1} is outside the {2} vertices; triangles ignored", name, i,
                 VertexCount());
      return;
    }
  }
  if (submesh == SubMeshCount()) submeshes_.emplace_back();
  submeshes_[submesh] = std::move(indices);
  Touch(true);
}

void Mesh::SetTriangles(std::vector<int> indices) {
  std::vector<std::vector<int>> saved;
  // The old submeshes are set aside so the two-argument overload can validate and fill a lone slot
  // 0.
  saved.swap(submeshes_);
  submeshes_.resize(1);
  // The overload returns nothing, so an unchanged geometry version is the sign that it refused the
  // list.
  const std::uint64_t before = geometryVersion_;
  SetTriangles(std::move(indices), 0);
  if (geometryVersion_ == before) submeshes_.swap(saved);  // refused: keep what was there
}

void Mesh::SetBounds(const Bounds& b) {
  bounds_ = b;
  Touch(false);
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
  } else {
    glm::vec3 lo = vertices_[0], hi = vertices_[0];
    for (const auto& v : vertices_) {
      lo = glm::min(lo, v);
      hi = glm::max(hi, v);
    }
    // Taken over all vertices, including those no triangle uses.
    bounds_ = Bounds::FromMinMax(lo, hi);
  }
  Touch(false);
}

void Mesh::RecalculateNormals() {
  // Faces that share a vertex index are summed and so shade smoothly; vertices at the same
  // position with different indices stay separate and keep a hard edge.
  std::vector<glm::vec3> n(vertices_.size(), glm::vec3(0.0f));
  for (const auto& s : submeshes_) {
    for (std::size_t t = 0; t + 2 < s.size(); t += 3) {
      const glm::vec3& a = vertices_[s[t]];
      const glm::vec3& b = vertices_[s[t + 1]];
      const glm::vec3& c = vertices_[s[t + 2]];
      const glm::vec3 f = glm::cross(b - a, c - a);  // length = twice the area: area weighting
      n[s[t]] += f;
      n[s[t + 1]] += f;
      n[s[t + 2]] += f;
    }
  }
  for (auto& v : n) {
    const float len = glm::length(v);
    // Vertices with no triangles, or whose face normals cancel out, get +Y instead of a division
    // by zero.
    v = len > 0.0f ? v / len : glm::vec3(0, 1, 0);
  }
  normals_ = std::move(n);
  Touch(false);
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  uvs_.clear();
  colors_.clear();
  // One empty submesh rather than none, matching a new mesh; with no indices left, SetVertices
  // then accepts any count.
  submeshes_.assign(1, {});
  bounds_ = Bounds();
  Touch(true);
}

}  // namespace eng
