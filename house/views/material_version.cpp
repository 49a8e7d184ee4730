#include "house/views/material_version.h"

#include <glm/vec2.hpp>

#include "house/views/material_element_view.h"
#include "house/views/material_provider.h"
#include "platform/log/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"

namespace {

// Version looks are written to the piece's own material: a material shared with other pieces would take
// the look everywhere it is drawn.
std::shared_ptr<eng::Material> ProviderMaterial(MaterialElementView& view) {
  return view.materialProvider ? view.materialProvider->GetOwnMaterial() : nullptr;
}

// The entry for slot k, or the first when the list is shorter (logged); -1 for an empty list.
template <class T>
int Entry(const std::vector<T>& list, int k, const eng::Component& owner) {
  if (list.empty()) {
    eng::Log::Error("{0}: no version looks on {1}", owner.GetTypeName(), owner.GetName());
    return -1;
  }
  if (k >= static_cast<int>(list.size())) {
    eng::Log::Error("{0}: no look for version {1} on {2}; showing the first", owner.GetTypeName(), k,
                    owner.GetName());
    return 0;
  }
  return k;
}

}  // namespace

void MaterialVersionByColor::SetVersion(MaterialElementView& view, int i) {
  const int k = Entry(colors, VersionSlot(i), *this);
  const std::shared_ptr<eng::Material> m = ProviderMaterial(view);
  if (k < 0 || !m) return;
  m->SetColor(colors[static_cast<std::size_t>(k)]);
}

void MaterialVersionByOffset::SetVersion(MaterialElementView& view, int i) {
  const std::shared_ptr<eng::Material> m = ProviderMaterial(view);
  if (!m) return;
  const int k = VersionSlot(i);
  m->SetMainTextureScale(glm::vec2(0.5f, 0.5f));
  m->SetMainTextureOffset(k == 1 ? glm::vec2(0.5f, 0.0f) : k == 2 ? glm::vec2(0.0f, 0.5f) : glm::vec2(0.0f));
}

void VersionByMaterialOption::SetVersion(MaterialElementView& view, int i) {
  const int k = Entry(materials, VersionSlot(i), *this);
  if (k < 0 || !view.materialProvider) return;
  // Nothing is written to the look being replaced: it is the piece's own copy and goes with it.
  view.materialProvider->UpdateMaterial(materials[static_cast<std::size_t>(k)]);
  // The renderer draws the provider's own material, so the reveal keeps driving what is seen and the
  // version asset stays untouched; an instance provider has just replaced (and destroyed) the copy the
  // renderer held.
  if (auto* renderer = GetComponent<eng::Renderer>())
    renderer->SetMaterial(view.materialProvider->GetOwnMaterial());
}
