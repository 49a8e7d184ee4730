#pragma once
// A scene component that is found or made on demand: the first loaded active T wins, any further T
// components are destroyed (their objects stay), and with none a holder object is made for one.
//
//   class ChoresGameHandler : public MakeSingleton<ChoresGameHandler> { DW_COMPONENT(...) ... };
//   ChoresGameHandler& host = *ChoresGameHandler::Instance();   // never null
//
// The cache is a checked handle: a destroyed instance reads as missing and is found or made again.
#include <vector>

#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

template <class T>
class MakeSingleton : public eng::Component {
 public:
  static T* Instance() {
    if (!instance) {
      std::vector<T*> found = eng::FindObjectsOfType<T>();
      if (found.empty()) {
        // The holder is named after the scene-object class, as every freshly made object is.
        eng::GameObject* holder = eng::GameObject::Create("GameObject");
        instance = holder->template AddComponent<T>();
      } else {
        instance = found.front();
        for (std::size_t i = 1; i < found.size(); ++i) eng::Destroy(static_cast<eng::Component*>(found[i]));
      }
    }
    return instance.Get();
  }
  // An empty or destroyed value leaves the cache as it is.
  static void SetInstance(T* value) {
    eng::Ref<T> candidate(value);
    if (candidate) instance = candidate;
  }

 protected:
  static inline eng::Ref<T> instance;
};
