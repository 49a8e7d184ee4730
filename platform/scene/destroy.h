#pragma once
// Destruction and object queries.
//   Destroy(obj)     the object (and its subtree) reads as destroying at once, stays where it is
//                    (a child of its parent, found by queries) and is destroyed at the end of the
//                    frame: OnDisable then OnDestroy for every component of the subtree, then
//                    freed; every Ref to it reads empty from then on.
//   Destroy(obj, s)  the same, after s seconds of scaled time.
//   Destroy(component) likewise for one component (a Transform cannot be destroyed).
// Destroying something already destroying, or an empty handle, does nothing.
#include <vector>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

namespace eng {

void Destroy(GameObject* object);
void Destroy(GameObject* object, float delaySeconds);
void Destroy(Component* component);
inline void Destroy(const Ref<GameObject>& object) { Destroy(object.Get()); }
template <class T>
requires std::is_base_of_v<Component, T>
void Destroy(const Ref<T>& component) { Destroy(static_cast<Component*>(component.Get())); }
// Destroys at once, callbacks included. For tools and shutdown; game code uses Destroy.
void DestroyImmediate(GameObject* object);

// The object survives later scene loads (moved to the survivors' scene).
void KeepAcrossLoads(GameObject* object);

// The first component of type T in every loaded scene (survivors included), depth first in
// scene and root order; inactive objects only with includeInactive.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  for (GameObject* root : e->AllRootObjects())
    if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  Engine* e = Engine::Current();
  if (!e) return out;
  for (GameObject* root : e->AllRootObjects()) {
    auto part = root->GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

}  // namespace eng
