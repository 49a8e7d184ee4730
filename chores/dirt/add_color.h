#pragma once
// Makes the mask of its object fully dirty whenever the object is enabled, so a chore whose mesh
// is authored white still starts black.
#include <memory>

#include "platform/render/mesh.h"
#include "platform/scene/component.h"

class addColor : public eng::Component {
  DW_COMPONENT(addColor)

 public:
  // The object's own mesh copy (taken from its filter on the first paint when unset).
  std::shared_ptr<eng::Mesh> mesh;

  void paintBlack();
  void OnEnable() override { paintBlack(); }
};
