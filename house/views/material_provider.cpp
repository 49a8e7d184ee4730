/*
 * Supplies the material a reveal part animates: a renderer's instance, or a shared material copied
 * on first demand. In the instance case order matters: Init fetches the material between the two
 * callbacks, so MaterialData's PostCallback can read it through GetMaterial and write the reveal
 * ends.
 */
#include "house/views/material_provider.h"

#include <glm/vec4.hpp>

#include "platform/render/renderer.h"
#include "platform/render/shader_properties.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"

void InstanceMaterialProvider::Init() {
  auto* callback = GetComponent<MaterialProvider::MaterialProviderCallback>();
  if (callback) callback->PreCallback();
  material = meshRenderer ? meshRenderer->GetMaterial() : nullptr;
  if (callback) callback->PostCallback();
}

void InstanceMaterialProvider::UpdateMaterial(const std::shared_ptr<eng::Material>& m) {
  if (material) material->Destroy();
  material = m ? std::make_shared<eng::Material>(*m) : nullptr;
}

void InstanceMaterialProvider::Reset() { meshRenderer = GetComponent<eng::MeshRenderer>(); }

void InstanceMaterialProvider::OnElementCompleted() {
  if (!selfDestroyOnElementCompletd) return;
  if (material) material->Destroy();
  // Cleared so that GetMaterial no longer hands out the destroyed copy.
  material.reset();
  eng::Destroy(this);
}

std::shared_ptr<eng::Material> StaticMaterialProvider::GetOwnMaterial() {
  // Without a material `owned_` stays false, so one assigned later is still copied.
  if (!material || owned_) return material;
  material = std::make_shared<eng::Material>(*material);
  owned_ = true;
  // The renderer must draw the copy, or writes to it would not show on the piece.
  if (auto* renderer = GetComponent<eng::Renderer>()) renderer->SetMaterial(material);
  return material;
}

void StaticMaterialProvider::Reset() {
  auto* renderer = GetComponent<eng::Renderer>();
  material = renderer ? renderer->GetSharedMaterial() : nullptr;
}

void StaticMaterialProvider::OnElementCompleted() {
  if (selfDestroyOnElementCompletd) eng::Destroy(this);
}

void MaterialData::PostCallback() {
  auto* provider = GetComponent<InstanceMaterialProvider>();
  if (!provider) return;
  const std::shared_ptr<eng::Material> m = provider->GetMaterial();
  if (!m) return;
  m->SetVector(eng::ShaderProperty::kDissolveStart, glm::vec4(startPos, 0.0f));
  m->SetVector(eng::ShaderProperty::kDissolveEnd, glm::vec4(endPos, 0.0f));
}
