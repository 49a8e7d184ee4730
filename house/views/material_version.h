#pragma once
// Switches the look of a dissolve piece to a catalogue version. Version index k = i for i of 1 or 2, and 0
// for anything else, so an index the piece has no look for shows the first look.
//   MaterialVersionByColor   the provider's material colour = colors[k]
//   MaterialVersionByOffset  one 2 x 2 texture sheet: scale (0.5, 0.5), offset (0, 0), (0.5, 0), (0, 0.5)
//   VersionByMaterialOption  the provider takes materials[k] (a copy, for an instance provider) and the
//                            renderer draws the provider's material
#include <glm/vec4.hpp>

#include <memory>
#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"

class MaterialElementView;

class MaterialVersion : public eng::Component {
  DW_COMPONENT(MaterialVersion)

 public:
  virtual void SetVersion(MaterialElementView& materialElementView, int i) = 0;

  // k as described above.
  static int VersionSlot(int i) { return (i == 1 || i == 2) ? i : 0; }
};

class MaterialVersionByColor final : public MaterialVersion {
  DW_COMPONENT(MaterialVersionByColor)

 public:
  std::vector<glm::vec4> colors;

  void SetVersion(MaterialElementView& materialElementView, int i) override;
};

class MaterialVersionByOffset final : public MaterialVersion {
  DW_COMPONENT(MaterialVersionByOffset)

 public:
  void SetVersion(MaterialElementView& materialElementView, int i) override;
};

class VersionByMaterialOption final : public MaterialVersion {
  DW_COMPONENT(VersionByMaterialOption)

 public:
  std::vector<std::shared_ptr<eng::Material>> materials;

  void SetVersion(MaterialElementView& materialElementView, int i) override;
};
