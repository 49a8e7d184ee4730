#pragma once
// The wood shop's screen map: each authored screen under its exact class. The wood-shop code reaches
// its screens only through GetScreen<T>(), which gives nullptr for a class the scene did not register.
//
//   if (auto* hud = UISystem::GetScreen<MyGameplayScreen>()) hud->UpdateProgress(0.5f, false);
#include <functional>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/render/camera.h"
#include "platform/scene/ref.h"
#include "woodshop/screens/ui_system_base.h"

class UISystem : public eng::Component {
  DW_COMPONENT(UISystem)

 public:
  std::vector<eng::Ref<UISystemBase>> screens;
  static inline std::unique_ptr<std::map<std::type_index, eng::Ref<UISystemBase>>> screenMap;

  template <class T>
  static T* GetScreen() {
    if (!screenMap) return nullptr;
    auto it = screenMap->find(std::type_index(typeid(T)));
    return it == screenMap->end() ? nullptr : dynamic_cast<T*>(it->second.Get());
  }

  // Hooks the host calls around every step; they have nothing to show in this game.
  void UpdateFurnitureCount() {}
  void ResetChancesImage() {}
  // A lost chance (the lathe cut too deep, the screwdriver met a piece out of place). Nothing here
  // offers a second chance, so `callback` is never run: a caller that needs to go on does it itself.
  void OnLostChance(eng::Camera* camera, std::function<void()> callback) {
    (void)camera;
    (void)callback;
  }
  // The shop has no palette of its own: every index gives white, the colour that leaves a piece's
  // vertex colours as they are.
  glm::vec4 GetVarnishColor(int index) const {
    (void)index;
    return glm::vec4(1.0f);
  }

  void Awake() override;
  void OnDestroy() override;
};
