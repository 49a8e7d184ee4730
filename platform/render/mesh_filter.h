#pragma once
// Holds the mesh an object's MeshRenderer draws (and a MeshCollider may use).
//   GetSharedMesh()  the asset as assigned; writing to it changes every object that shares it.
//   GetMesh()        this object's own copy, made on the first call (named "<name> Instance");
//                    from then on GetSharedMesh() returns that copy too. Use it before writing.
//   SetSharedMesh()  assigns an asset (dropping any copy); SetMesh() assigns one as already owned.
#include <memory>

#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace eng {

class MeshFilter : public Component {
  DW_COMPONENT(MeshFilter)

 public:
  const std::shared_ptr<Mesh>& GetSharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    owned_ = false;
  }
  std::shared_ptr<Mesh> GetMesh();
  void SetMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    owned_ = true;
  }
  // True once this object holds its own copy.
  bool HasOwnMesh() const { return owned_; }

 private:
  std::shared_ptr<Mesh> mesh_;
  bool owned_ = false;
};

}  // namespace eng
