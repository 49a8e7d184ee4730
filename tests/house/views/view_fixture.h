#pragma once
// Element views as the house builds them, in miniature: dissolve pieces (a box mesh standing on its base,
// its own dissolve material, instance provider, reveal data and set-up, growing from the bottom up) under a
// StandardElementView.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "house/views/dissolve_shader_base.h"
#include "house/views/material_element_view.h"
#include "house/views/material_provider.h"
#include "house/views/material_version.h"
#include "house/views/standard_element_view.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader_properties.h"
#include "platform/scene/game_object.h"
#include "tests/support/engine_harness.h"

namespace views_test {

// A 1 x 2 x 1 box with its base at y = 0.
inline std::shared_ptr<eng::Mesh> StandingBox() {
  auto mesh = eng::MakeBox(glm::vec3(1.0f, 2.0f, 1.0f));
  std::vector<glm::vec3> v = mesh->GetVertices();
  for (glm::vec3& p : v) p.y += 1.0f;
  mesh->SetVertices(std::move(v));
  return mesh;
}

struct Piece {
  eng::GameObject* object = nullptr;
  MaterialElementView* part = nullptr;
  InstanceMaterialProvider* provider = nullptr;
  eng::MeshRenderer* renderer = nullptr;

  float Cutoff() const { return provider->GetMaterial()->GetFloat(eng::ShaderProperty::kCutoff); }
};

// A dissolve piece of type P (a MaterialElementView) following `range`.
template <class P = MaterialElementView>
Piece MakePiece(eng::Transform* parent, const std::string& name, glm::vec2 range) {
  Piece p;
  p.object = eng::GameObject::Create(name, parent);
  p.object->AddComponent<eng::MeshFilter>()->SetSharedMesh(StandingBox());
  p.renderer = p.object->AddComponent<eng::MeshRenderer>();
  p.renderer->SetSharedMaterial(std::make_shared<eng::Material>(eng::ShaderName::kDissolve));
  p.object->AddComponent<MaterialData>();
  auto* setup = p.object->AddComponent<DissolveShaderBase>();
  setup->Reset();
  setup->axis = DissolveShaderBase::Axis::Y;
  setup->scale = -1.0f;
  setup->SetPosBasedOnAxis();
  p.provider = p.object->AddComponent<InstanceMaterialProvider>();
  p.provider->Reset();
  p.part = p.object->AddComponent<P>();
  p.part->Reset();
  p.part->range = range;
  return p;
}

struct View {
  StandardElementView* view = nullptr;
  std::vector<Piece> pieces;

  // Sets the counts and jumps, as the registry does for saved progress.
  void Show(int current, int total) {
    view->currentUnit = current;
    view->totalUnit = total;
    view->OnDataUpdated();
    view->UpdateViewInstance();
  }
};

// A view of `parts` pieces with equal ranges, initialised.
inline View MakeView(const std::string& name, ElementID id, int parts, eng::Transform* parent = nullptr) {
  View v;
  eng::GameObject* root = eng::GameObject::Create(name, parent);
  v.view = root->AddComponent<StandardElementView>();
  v.view->elementID = id;
  for (int i = 0; i < parts; ++i) {
    v.pieces.push_back(MakePiece(root->GetTransform(), name + "_" + std::to_string(i), glm::vec2(0.0f)));
    v.view->viewUpdateBehaviours.emplace_back(v.pieces.back().part);
  }
  v.view->DivideDivideProgressInEqualPart();
  v.view->Init();
  return v;
}

}  // namespace views_test
