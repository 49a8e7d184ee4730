#pragma once
// Draws the mesh of the object's MeshFilter, submesh i with material slot i (the last slot for
// any extra submeshes). Vertex colours multiply the material's colour (white when the mesh has
// none).
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"

namespace eng {

class MeshRenderer : public Renderer {
  DW_COMPONENT(MeshRenderer)

 public:
  RendererKind Kind() const override { return RendererKind::Mesh; }
  // The mesh's bounds carried to world space; a point at the object's position without a mesh.
  Bounds GetBounds() const override;
  // The mesh drawn (nullptr without a MeshFilter or mesh).
  const Mesh* DrawMesh() const;
};

}  // namespace eng
