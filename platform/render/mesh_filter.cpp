/*
 * Copies the shared mesh on the first request, or makes a new one when none is assigned, then
 * keeps returning it.
 */
#include "platform/render/mesh_filter.h"

namespace eng {

std::shared_ptr<Mesh> MeshFilter::GetMesh() {
  if (!owned_) {
    if (mesh_) {
      auto copy = std::make_shared<Mesh>(*mesh_);
      copy->name = mesh_->name + " Instance";
      mesh_ = std::move(copy);
    } else {
      mesh_ = std::make_shared<Mesh>("Instance");
    }
    owned_ = true;
  }
  return mesh_;
}

}  // namespace eng
