#pragma once
// A scene component that other code reaches as the one T in the loaded scenes. It only finds its
// instance and never creates one; readers test the result:
//
//   class GameManager : public Singleton<GameManager> { DW_COMPONENT(GameManager) ... };
//   if (GameManager* gm = GameManager::Instance()) ...
//
// The cache is a checked handle and outlives scene loads: once the cached component is destroyed
// it reads as missing and the next read looks the scene up again.
#include <mutex>

#include "platform/log/log.h"
#include "platform/scene/destroy.h"
#include "platform/scene/ref.h"

template <class T>
class Singleton : public eng::Component {
 public:
  // The cached T, or the first loaded active T when the cache is missing; null when there is none.
  static T* Instance() {
    std::lock_guard<std::mutex> hold(_lock);
    if (!_instance) {
      _instance = eng::FindObjectOfType<T>();
      if (_instance && eng::FindObjectsOfType<T>().size() > 1) {
        eng::Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
            "Reopening "
            "the scene might fix it.");
      }
    }
    return _instance.Get();
  }
  static void SetInstance(T* value) { _instance = value; }

  // Derived components that override this call it from their own.
  void OnDestroy() override { applicationIsQuitting = true; }

 protected:
  static inline eng::Ref<T> _instance;
  static inline std::mutex _lock;
  // Set when any T is destroyed; kept for derived code that wants to know.
  static inline bool applicationIsQuitting = false;
};
