/*
 * Describes a triangle mesh to the physics world as a shape, with the mesh's id, geometry version
 * and scale. A missing or empty mesh gives the default description.
 */
#include "platform/physics/mesh_collider.h"

#include "platform/render/mesh_filter.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace eng {

const std::shared_ptr<Mesh>& MeshCollider::GetSharedMesh() const {
  // The found mesh is kept, so a filter that changes its mesh later is not followed. While none is
  // found, each call looks again.
  if (!mesh_) {
    if (const MeshFilter* f = GetComponent<MeshFilter>()) mesh_ = f->GetSharedMesh();
  }
  return mesh_;
}

ColliderShape MeshCollider::Describe(const glm::vec3& s) const {
  ColliderShape d;
  const std::shared_ptr<Mesh>& m = GetSharedMesh();
  if (!m || m->TriangleCount() == 0) return d;  // nothing to collide with
  d.kind = convex ? ColliderShape::Kind::ConvexMesh : ColliderShape::Kind::Mesh;
  d.mesh = m.get();
  d.meshId = m->Id();
  d.meshGeometry = m->GeometryVersion();
  d.meshScale = s;
  return d;
}

glm::vec3 MeshCollider::GetWorldCenter() const { return GetTransform()->GetPosition(); }

Bounds MeshCollider::GetBounds() const {
  const std::shared_ptr<Mesh>& m = GetSharedMesh();
  if (!m) return Bounds(GetWorldCenter(), glm::vec3(0.0f));
  return m->GetBounds().Transformed(GetTransform()->GetLocalToWorldMatrix());
}

}  // namespace eng
