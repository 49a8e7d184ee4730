/*
 * Fills the object's mesh with black, fetching and keeping it on the first call; without a mesh
 * nothing happens.
 */
#include "chores/dirt/add_color.h"

#include "chores/dirt/dirt_mask.h"
#include "platform/render/mesh_filter.h"
#include "platform/scene/game_object.h"

void addColor::paintBlack() {
  if (!mesh) {
    if (auto* filter = GetGameObject()->GetComponent<eng::MeshFilter>()) mesh = filter->GetMesh();
  }
  if (mesh) DirtMask::Fill(*mesh, 0.0f);
}
