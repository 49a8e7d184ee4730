#pragma once
// Completion hooks for the pieces of an element.
//   ElementCompletedReplaceMaterial  gives each listed renderer `materials` (a finished piece no longer
//                                    needs its reveal material), then removes itself with `selfDestroy`
//   ElementCompletedDestroyScripts   keeps a list of components and does nothing with it
#include <memory>
#include <vector>

#include "house/views/element_completed.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class ElementCompletedReplaceMaterial final : public eng::Component, public IElementCompleted {
  DW_COMPONENT(ElementCompletedReplaceMaterial)

 public:
  std::vector<std::shared_ptr<eng::Material>> materials;
  std::vector<eng::Ref<eng::MeshRenderer>> meshRenderers;
  bool selfDestroy = false;

  void OnElementCompleted() override;
};

class ElementCompletedDestroyScripts final : public eng::Component, public IElementCompleted {
  DW_COMPONENT(ElementCompletedDestroyScripts)

 public:
  std::vector<eng::Ref<eng::Component>> behaviours;

  void OnElementCompleted() override {}
};
