#pragma once
// A scene object: name, own active flag and active-in-hierarchy, tag, layer, one Transform,
// ordered children and components. The engine owns every object: a scene owns its root objects,
// an object owns its children and components. Keep Ref<GameObject>, not raw pointers, across frames.
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

namespace eng {

class Scene;

class GameObject {
 public:
  // Makes an object in the scene being built, else the active scene; under `parent` when given
  // (local placement identity). Active, tag "Untagged", layer 0.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // The first active object whose name matches, or with a path "root/child/grandchild".
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& GetTag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int GetLayer() const { return layer_; }
  // Layers are 0..31; others are logged and ignored.
  void SetLayer(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Runs Awake/OnEnable or OnDisable on the subtree at once when its effective state changes.
  void SetActive(bool active);

  Transform* GetTransform() const { return transform_; }
  Scene* GetScene() const;
  bool IsDestroying() const { return life_->destroying; }
  std::weak_ptr<const LifeState> LifeToken() const { return life_; }

  // ------------------------------------------------------------ components
  // Adds a component; on an active object its Awake and OnEnable run before this returns
  // (unless a scene or template is being built; then when the build ends).
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    static_assert(!std::is_same_v<T, Transform>, "every object already has its Transform");
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  // The first component of type T (or derived). Like the object itself, a component asked to go
  // away is still found until the end-of-frame flush.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }
  // Depth first from this object; inactive objects are skipped unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // This object, then its parents.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* o = this; o; o = o->parent_) {
      if (!includeInactive && !o->activeInHierarchy_) continue;
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  Component* GetComponentAt(int index) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // Renewed whenever a component is added or removed, and unique across all objects ever made, so
  // a cache keyed on (object, stamp) never takes a new object at a freed address for the old one.
  unsigned long long ComponentsStamp() const { return componentsStamp_; }

  // ------------------------------------------------------------ hierarchy (see Transform too)
  GameObject* GetParent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }

  // ------------------------------------------------------------ messages
  // Calls the method registered under `name` on every component of this object (active objects
  // only; disabled components included). False when none had it.
  bool SendMessage(const std::string& name, const std::any& argument = {});
  // Same, on this object and every active descendant.
  bool BroadcastMessage(const std::string& name, const std::any& argument = {});

 private:
  friend class Engine;
  friend class Transform;
  friend class Scene;
  friend class SceneManager;
  friend struct ComponentAccess;

  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> c);
  void RenewComponentsStamp();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& child : children_) child->CollectInChildren(out, includeInactive);
  }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // becomes true once placed in a loaded scene
  bool inBuild_ = false;            // made while a scene or template is built: creation deferred
  std::shared_ptr<LifeState> life_;
  Transform* transform_ = nullptr;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // kept for roots; children ask their root
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  unsigned long long componentsStamp_ = 0;
};

// ---------------------------------------------------------------- Component forwarding

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace eng
