/*
 * Keeps a renderer's material slots and tracks for each whether its material is shared or the
 * renderer's own. The shared getters and DrawMaterial only read the slots, while GetMaterial and
 * GetMaterials go through Own, which may swap a shared material for a copy. Enabling and disabling
 * the component enters it in the render world and takes it out.
 */
#include "platform/render/renderer.h"

#include "platform/render/render_world.h"

namespace eng {

namespace {
// A destroyed material can still be held by a slot's pointer, so it is turned into nullptr here.
std::shared_ptr<Material> Live(const std::shared_ptr<Material>& m) {
  return m && !m->IsDestroyed() ? m : nullptr;
}
}  // namespace

std::shared_ptr<Material> Renderer::GetSharedMaterial() const {
  return slots_.empty() ? nullptr : Live(slots_[0].material);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (slots_.empty()) slots_.resize(1);
  slots_[0] = {std::move(material), false};
}

std::vector<std::shared_ptr<Material>> Renderer::GetSharedMaterials() const {
  std::vector<std::shared_ptr<Material>> out;
  for (const Slot& s : slots_) out.push_back(Live(s.material));
  return out;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  slots_.clear();
  for (auto& m : materials) slots_.push_back({std::move(m), false});
}

// Copies only when the slot is not owned or its material is null or destroyed. A slot sharing
// "Wood" becomes an owned "Wood (Instance)", and later calls return that same object.
std::shared_ptr<Material> Renderer::Own(Slot& slot) {
  if (!slot.owned || !Live(slot.material)) {
    std::shared_ptr<Material> copy;
    if (Live(slot.material)) {
      copy = std::make_shared<Material>(*slot.material);
      copy->name = slot.material->name + " (Instance)";
    } else {
      copy = std::make_shared<Material>();
      copy->name = "Default (Instance)";
    }
    slot = {std::move(copy), true};
  }
  return slot.material;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
  if (slots_.empty()) slots_.resize(1);
  return Own(slots_[0]);
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  if (slots_.empty()) slots_.resize(1);
  // Marked as owned, so a later GetMaterial returns this very object instead of copying it.
  slots_[0] = {std::move(material), true};
}

std::vector<std::shared_ptr<Material>> Renderer::GetMaterials() {
  std::vector<std::shared_ptr<Material>> out;
  for (Slot& s : slots_) out.push_back(Own(s));
  return out;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
  slots_.clear();
  for (auto& m : materials) slots_.push_back({std::move(m), true});
}

const Material* Renderer::DrawMaterial(int slot) const {
  if (slot < 0 || slot >= MaterialCount()) return nullptr;
  const auto& m = slots_[slot].material;
  // The raw pointer does not keep the material alive; it relies on the slot still holding it.
  return m && !m->IsDestroyed() ? m.get() : nullptr;
}

void Renderer::OnEnable() {
  if (RenderWorld* w = RenderWorld::Current()) w->Add(this);
}

void Renderer::OnDisable() {
  // Existing is used so that leaving does not create a world just to be removed from it.
  if (RenderWorld* w = RenderWorld::Existing()) w->Remove(this);
}

}  // namespace eng
