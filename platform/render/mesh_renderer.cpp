/*
 * Looks the mesh up through the MeshFilter on each call, so bounds and drawing follow a swapped
 * mesh at once.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace eng {

const Mesh* MeshRenderer::DrawMesh() const {
  const MeshFilter* f = GetComponent<MeshFilter>();
  return f ? f->GetSharedMesh().get() : nullptr;
}

Bounds MeshRenderer::GetBounds() const {
  const Transform* t = GetTransform();
  const Mesh* m = DrawMesh();
  if (!t) return Bounds();
  // Keeps the centre at the object, which distance sorting reads.
  if (!m) return Bounds(t->GetPosition(), glm::vec3(0.0f));
  return m->GetBounds().Transformed(t->GetLocalToWorldMatrix());
}

}  // namespace eng
