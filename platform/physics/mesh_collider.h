#pragma once
// A collider made of a mesh's triangles (ray casts hit the triangles' front faces, see mesh.h).
// Without a mesh of its own it uses the mesh its object's MeshFilter holds when the collider is
// first built. Geometry changes to the mesh rebuild the shape; colour changes do not.
// A convex mesh collider (and any mesh collider on a moving dynamic rigidbody, which is made
// convex) uses the hull of the vertices.
#include <memory>

#include "platform/physics/collider.h"
#include "platform/render/mesh.h"

namespace eng {

class MeshCollider : public Collider {
  DW_COMPONENT(MeshCollider)

 public:
  bool convex = false;

  const std::shared_ptr<Mesh>& GetSharedMesh() const;
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

  Bounds GetBounds() const override;
  ColliderShape Describe(const glm::vec3& lossyScale) const override;
  glm::vec3 GetWorldCenter() const override;

 private:
  mutable std::shared_ptr<Mesh> mesh_;
};

}  // namespace eng
