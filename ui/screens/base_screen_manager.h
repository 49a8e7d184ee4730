#pragma once
// The base of the house scene's full screens and the registry that finds a screen by its exact
// class. A screen is open exactly while its own object is active; there is no stack: callers
// switch screens themselves, usually behind a fade.
//
//   if (auto* fade = BaseScreenManager::GetScreen<FadeScreen>()) fade->FadeInOut(nullptr, 0.2f);
//
// The registry is built lazily by a scan of the active scene (inactive objects included, the
// first screen found for a class wins) and keeps itself up to date as screens are created and
// destroyed. ReleaseResources returns it to unbuilt; call it before the house scene is left or
// reloaded so that the next scene is scanned afresh. A subclass of T is not found under T.
//
// onScreenActive is raised with (the screen's runtime class, true) each time a screen's object
// becomes active and (class, false) each time it becomes inactive; ReleaseResources leaves its
// listeners alone.
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/event/event.h"
#include "platform/log/log.h"
#include "platform/scene/component.h"
#include "platform/scene/destroy.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene.h"

class BaseScreenManager : public eng::Component {
  DW_COMPONENT(BaseScreenManager)

 public:
  // One entry per class, in the order registered.
  using ScreenMap = std::vector<std::pair<std::type_index, eng::Ref<BaseScreenManager>>>;

  static inline bool initialized = false;
  static inline ScreenMap screens;
  static inline eng::Event<std::type_index, bool> onScreenActive;

  // ------------------------------------------------------------ per screen
  // Activates the screen's object.
  virtual void Display();
  // Deactivates the screen's object.
  virtual void Hide();
  // The object's own active flag (not whether its parents are active).
  virtual bool IsActive() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // ------------------------------------------------------------ registry
  // The screen registered under exactly T, building the registry first when needed; nullptr
  // (and the class name in the error log) when there is none.
  template <class T>
  static T* GetScreen() {
    if (!initialized) Init();
    if (BaseScreenManager* s = Find(typeid(T))) return static_cast<T*>(s);
    eng::Log::Error("BaseScreenManager: no screen of class {0}", T::TypeName);
    return nullptr;
  }
  // Rebuilds the registry from a scan of the active scene.
  static void Init();
  static void ReleaseResources();
  // The registered screens whose own active flag is set, in registry order.
  static std::vector<BaseScreenManager*> GetActiveScreens();
  static std::vector<BaseScreenManager*> GetAllScreens();

  // Every T (subclasses included) under each root of the active scene, inactive objects
  // included, root by root in scene order and depth first within a root.
  template <class T>
  static std::vector<T*> FindObjectsOfTypeAll() {
    std::vector<T*> out;
    eng::Engine* e = eng::Engine::Current();
    eng::Scene* scene = e ? e->Scenes().GetActiveScene() : nullptr;
    if (!scene) return out;
    for (eng::GameObject* root : scene->GetRootGameObjects()) {
      auto part = root->GetComponentsInChildren<T>(true);
      out.insert(out.end(), part.begin(), part.end());
    }
    return out;
  }

 private:
  // The live screen under exactly `type`, or nullptr.
  static BaseScreenManager* Find(std::type_index type);
  // Adds `screen` under its runtime class unless a live screen holds the entry.
  static void Add(BaseScreenManager* screen);
};
