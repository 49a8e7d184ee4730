#pragma once
// The base of everything the renderer draws from the scene: a list of material slots and the
// world-space box it covers. Enabled renderers on active objects are listed by the render world;
// a disabled one is not drawn.
//
// Materials:
//   GetSharedMaterial(s)()  the assets as assigned (nullptr for an empty or destroyed slot);
//                           writing to one changes every renderer that shares it.
//   GetMaterial(s)()        this renderer's own copies, made on the first call per slot (named
//                           "<name> (Instance)"; an empty slot gets a new default material);
//                           from then on the shared getters return those copies too.
//   SetSharedMaterial(s)()  assigns assets (dropping copies); SetMaterial(s)() assigns as owned.
// DrawMaterial(i) is what the renderer uses: nullptr means "draw the default look".
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/bounds.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace eng {

enum class RendererKind { Mesh, Line, Text, Sprite };

class Renderer : public Component {
 public:
  virtual RendererKind Kind() const = 0;
  // World-space axis-aligned box around what is drawn.
  virtual Bounds GetBounds() const = 0;

  int MaterialCount() const { return static_cast<int>(slots_.size()); }
  std::shared_ptr<Material> GetSharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  std::vector<std::shared_ptr<Material>> GetSharedMaterials() const;
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

  std::shared_ptr<Material> GetMaterial();
  void SetMaterial(std::shared_ptr<Material> material);
  std::vector<std::shared_ptr<Material>> GetMaterials();
  void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

  const Material* DrawMaterial(int slot) const;

  // Order among renderers of the same queue (sprites, text, lines): lower draws first.
  int sortingOrder = 0;

  void OnEnable() final;
  void OnDisable() final;

 private:
  struct Slot {
    std::shared_ptr<Material> material;
    bool owned = false;
  };
  std::shared_ptr<Material> Own(Slot& slot);

  std::vector<Slot> slots_;
};

}  // namespace eng
