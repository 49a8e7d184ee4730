#pragma once
// Where a dissolve part gets the material it animates.
//   InstanceMaterialProvider  the renderer's own copy of its material (made at Init); a later material
//                             replaces it with a fresh copy, the old copy destroyed
//   StaticMaterialProvider    a material shared as it is, until a version look is written to it: then the
//                             piece takes its own copy (GetOwnMaterial), so one element's version never
//                             recolours another element drawn with the same material
// Both are completion hooks: with selfDestroyOnElementCompletd they remove themselves when the element
// completes (the instance provider destroys its copy first; a renderer still holding it draws its default
// look from then on).
// MaterialData is the callback an instance provider runs around its Init: it writes the piece's reveal
// direction into the fresh copy.
#include <glm/vec3.hpp>

#include <memory>

#include "house/views/element_completed.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class MaterialProvider : public eng::Component {
  DW_COMPONENT(MaterialProvider)

 public:
  class MaterialProviderCallback {
   public:
    virtual ~MaterialProviderCallback() = default;
    virtual void PreCallback() = 0;
    virtual void PostCallback() = 0;
  };

  // nullptr when there is none.
  virtual std::shared_ptr<eng::Material> GetMaterial() = 0;
  // The material this piece alone draws with, for writes that must not reach other pieces (version
  // colours and texture offsets). nullptr when there is none.
  virtual std::shared_ptr<eng::Material> GetOwnMaterial() { return GetMaterial(); }
  virtual void Init() {}
  virtual void UpdateMaterial(const std::shared_ptr<eng::Material>& material) = 0;
  // Authoring default, applied by the scene builder right after adding the component.
  virtual void Reset() {}
  virtual void DestroyMaterial() {}
};

class InstanceMaterialProvider final : public MaterialProvider, public IElementCompleted {
  DW_COMPONENT(InstanceMaterialProvider)

 public:
  eng::Ref<eng::MeshRenderer> meshRenderer;
  std::shared_ptr<eng::Material> material;
  bool selfDestroyOnElementCompletd = false;

  std::shared_ptr<eng::Material> GetMaterial() override { return material; }
  void Init() override;
  void UpdateMaterial(const std::shared_ptr<eng::Material>& m) override;
  void Reset() override;
  void OnElementCompleted() override;
};

class StaticMaterialProvider final : public MaterialProvider, public IElementCompleted {
  DW_COMPONENT(StaticMaterialProvider)

 public:
  std::shared_ptr<eng::Material> material;
  bool selfDestroyOnElementCompletd = false;

  std::shared_ptr<eng::Material> GetMaterial() override { return material; }
  // A copy of the shared material, made once and drawn by this object's renderer from then on.
  std::shared_ptr<eng::Material> GetOwnMaterial() override;
  void UpdateMaterial(const std::shared_ptr<eng::Material>& m) override {
    material = m;
    owned_ = false;
  }
  void Reset() override;
  void OnElementCompleted() override;

 private:
  bool owned_ = false;
};

class MaterialData final : public eng::Component, public MaterialProvider::MaterialProviderCallback {
  DW_COMPONENT(MaterialData)

 public:
  // The ends of the reveal direction in the piece's own space.
  glm::vec3 startPos{0.0f};
  glm::vec3 endPos{0.0f};

  void PreCallback() override {}
  void PostCallback() override;
};
